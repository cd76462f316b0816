#include "splittertables.h"

namespace GammaLib {

namespace {

// Abbreviations whose full stops never end a sentence ("No." has a rule of its
// own in the splitter). Kept in this order.
const char *const kAbbreviations[] = {
    "A.", "a.", "A.D.", "A.M.", "a.m.", "abbrev.", "abl.", "Abp.", "acc.", "Acous.", "ad.",
    "addr.", "Addr.", "adj.", "adv.", "Agric.", "Alban.", "Alg.", "Am.", "AM.", "am.", "Amer.",
    "Anal.", "Anat.", "Anc.", "Angl.", "Ann.", "Antiq.", "aor.", "appt.", "Apr.", "Ar.",
    "Arch.", "Arith.", "Arm.", "Arr.", "AS.", "Astrol.", "aug.", "Aug.", "Av.", "Ave.", "AVE.",
    "b.", "B.", "B. Jon.", "B.A.", "B.C.", "B.Sc.", "Bank.", "Beau.", "Bib.", "Bibliog.",
    "Biol.", "Bisc.", "Bohem.", "Bot.", "Bp.", "Braz.", "Brit.", "Burl.", "c.", "C.", "Cant.",
    "Carp.", "Cat.", "Catal.", "Cath.", "Celt.", "cf.", "Ch.", "Chald.", "Chem.", "Chin.",
    "Chron.", "Civ.", "Co.", "Col.", "coll.", "colloq.", "Com.", "comp.", "compar.", "Con.",
    "conj.", "cont.", "contr.", "Copt.", "Corn.", "Cotgr.", "cp.", "Crim.", "Crit.", "Cyc.",
    "d.", "D.", "Dan.", "dat.", "Dec.", "def.", "Deut.", "Dial.", "Dict.", "dim.", "Diosc.",
    "Disp.", "Dom.", "Dr.", "Dyn.", "e.", "E.", "e.g.", "Eccl.", "Ecclus.", "Eclec.", "Econ.",
    "Ed.", "Egypt.", "Elect.", "elect.", "emph.", "encl.", "Encyc.", "Eng.", "Engin.", "Eol.",
    "Eph.", "Ephes.", "equiv.", "Esd.", "esp.", "et al.", "etc.", "Etch.", "Ethnol.", "etym.",
    "etymol.", "Ex.", "Exod.", "exp.", "ext.", "Ezek.", "F.", "f.", "Fahr.", "Far.", "Feb.",
    "fem.", "Feud.", "Fig.", "Fin.", "Fl.", "Fort.", "fr.", "freq.", "Fri.", "Fries.", "fut.",
    "g.", "G.", "Gael.", "Gal.", "Galv.", "gen.", "Gent.", "Geog.", "Geol.", "Geom.", "Ger.",
    "Gk.", "Gl.", "Goth.", "Gov.", "Gr.", "Gram.", "Gris.", "Gun.", "h.", "H.", "Hab.", "Hag.",
    "Heb.", "Her.", "Hind.", "Hipp.", "Hist.", "Horol.", "Hort.", "hr.", "Hung.", "Hydros.",
    "hypoth.", "i.", "I.", "i.e.", "ii.", "iii.", "I.Q.", "i.q.", "Icel.", "Imp.", "imp.",
    "incho.", "ind.", "indef.", "inf.", "init.", "int.", "Int.", "Ion.", "Ir.", "Is.", "Isa.",
    "It.", "iv.", "ix.", "j.", "J.", "J.A.", "Jan.", "Jap.", "Jas.", "Jav.", "Jer.", "Join.",
    "Josh.", "Jr.", "Judg.", "Jul.", "Jun.", "k.", "K.", "l.", "L.", "Lam.", "Lapp.", "Lat.",
    "LD.", "Lett.", "Lev.", "Lex.", "LG.", "LGr.", "Linn.", "Lit.", "lit.", "Lith.", "LL.",
    "Ltd.", "M.", "m.", "M.A.", "M.I.T.", "M.Sc.", "Maced.", "Mach.", "Mad.", "Mag.", "Maj.",
    "Mal.", "Malay.", "Man.", "Manuf.", "Mar.", "masc.", "Math.", "Matt.", "ME.", "Mech.",
    "Med.", "Metal.", "mgr.", "MHG.", "Micros.", "Mil.", "Min.", "Mir.", "MLG.", "Moham.",
    "Mon.", "Mr.", "Ms.", "Mus.", "Myst.", "Myth.", "N.", "n.", "N.B.", "Nat.", "Naut.", "Nav.",
    "Navig.", "Neh.", "neut.", "NF.", "NGr.", "NHeb.", "NL.", "No.", "nom.", "Norm. F.",
    "Norw.", "Nov.", "Num.", "Numis.", "o.", "O.", "Ob.", "obs.", "OCelt.", "Oct.", "OD.",
    "ODan.", "OE.", "OF.", "OFelm.", "OFries.", "OFris.", "OGael.", "OGr.", "OHG.", "OIcel.",
    "OIt.", "OL.", "OLG.", "Olr.", "ON.", "OPer.", "OPg.", "OPol.", "Opt.", "ord.", "orig.",
    "OS.", "OSlav.", "OSp.", "Oxf.", "P.", "p.", "P.A.", "p.a.", "P.C.", "P.M.", "p.m.", "p.p.",
    "p.ple.", "p.pr.", "P.R.C.", "P.S.", "Paint.", "Paleon.", "Pathol.", "Per.", "perh.",
    "pers.", "Persp.", "Pert.", "Peruv.", "Pet.", "Pg.", "Ph.D", "Ph.D.", "Pharm.", "Phil.",
    "Philem.", "Philol.", "Philos.", "Phon.", "Photog.", "Photom.", "Phren.", "Phys.",
    "Physiol.", "pl.", "pm.", "PM.", "Poet.", "Pol.", "Polit.", "Pop.", "pp.", "Pr.", "Pref.",
    "pref.", "prep.", "pres.", "pret.", "prin.", "Print.", "priv.", "prob.", "Prof.", "pron.",
    "prop.", "Pros.", "prov.", "Prov.", "Ps.", "Psa.", "Pub.", "Pyro.", "q.", "Q.", "q.v.",
    "Quar.", "Quart.", "r.", "R.", "R. C.", "R. C. Ch.", "R.O.C.", "Rd.", "RD.", "Rep.", "ref.",
    "Rev.", "Rhet.", "Rom.", "Rpts.", "Russ.", "s.", "S.", "Sam.", "Sat.", "Sax.", "sc.",
    "Scand.", "Sci.", "Scot.", "Script.", "Sculp.", "Sec.", "sec.", "Sect.", "Sep.", "Serv.",
    "Shak.", "Skr.", "Slav.", "Soc.", "Sp.", "Specif.", "St.", "ST.", "Stat.", "subj.", "Sun.",
    "superl.", "Surg.", "Surv.", "Sw.", "Syd.", "Syn.", "Synop.", "Syr.", "t.", "T.", "Tart.",
    "tel.", "Tel.", "Teleg.", "Theol.", "Thes.", "Thu.", "Tim.", "Todd & B.", "Trans.",
    "Treas.", "Trig.", "Tue.", "Turk.", "Typog.", "U.", "u.", "U. S.", "U.K.", "U.S.", "U.S.A.",
    "Univ.", "Up.", "usu.", "V.", "v.", "v.i.", "vi.", "vii.", "viii.", "Vol.", "V.P.", "v.t.",
    "var.", "vb.n.", "Ver.", "Veter.", "Vitr.", "vol.", "vs.", "w.", "W.", "w.c.", "W.C.",
    "Wall.", "Wed.", "Westm.", "X.", "x.", "xi.", "xii.", "xiii.", "Y.", "y.", "Z.", "z.",
    "Zech.", "Zeph.",
};

// Schemes that begin a web address.
const char *const kUrlSchemes[] = {
    "http://", "HTTP://", "Http://", "HTTPS://", "Https://", "https://", "ftp://", "FTP://",
    "Ftp://", "TELNET://", "Telnet://", "telnet://",
};

// Endings that make a run of address characters a domain name.
const char *const kDomainEndings[] = {
    ".com", ".COM", ".Com", ".cn", ".CN", ".Cn", ".org", ".Org", ".ORG", ".gov", ".Gov", ".GOV",
    ".EDU", ".edu", ".Edu", ".uk", ".UK", ".jp", ".JP", ".tw", ".TW", ".cc", ".hk", ".HK",
};

// Emoticons whose inner ".", "?" or "!" never end a sentence.
const char *const kEmoticons[] = {
    "(-.-)Zzz", "(Z.Z)", "(*^.^*)", "(-.-)", "(=.=)", "(?_?)", "(o.O)", "(o.o)", "(<.<)",
    "<( ^.^ )>", "<( -'.'- )>", "<('.'-^)", ">.<", "-.-",
};

// Full-width sentence marks in GBK: U+3002, U+FF01, U+2026 U+2026, U+FF1F.
const char *const kFullWidthMarks[] = {"\xA1\xA3", "\xA3\xA1", "\xA1\xAD\xA1\xAD", "\xA3\xBF"};

template <typename Array>
QList<QByteArray> toList(const Array &entries)
{
    QList<QByteArray> list;
    list.reserve(int(std::size(entries)));
    for (const char *entry : entries)
        list.append(QByteArray(entry));
    return list;
}

} // namespace

const QList<QByteArray> &SplitterTables::abbreviations()
{
    static const QList<QByteArray> list = toList(kAbbreviations);
    return list;
}

const QList<QByteArray> &SplitterTables::urlSchemes()
{
    static const QList<QByteArray> list = toList(kUrlSchemes);
    return list;
}

const QList<QByteArray> &SplitterTables::domainEndings()
{
    static const QList<QByteArray> list = toList(kDomainEndings);
    return list;
}

const QList<QByteArray> &SplitterTables::emoticons()
{
    static const QList<QByteArray> list = toList(kEmoticons);
    return list;
}

const QList<QByteArray> &SplitterTables::fullWidthMarks()
{
    static const QList<QByteArray> list = toList(kFullWidthMarks);
    return list;
}

void SplitterTables::prepare()
{
    abbreviations();
    urlSchemes();
    domainEndings();
    emoticons();
    fullWidthMarks();
}

} // namespace GammaLib
