// The services' storage in PostgreSQL, for institutions that run any number
// of service processes on any number of machines against one database: the
// same methods and answers as the SQLite store (store.mjs). Every write is
// one statement or one transaction, committed before its answer.
import crypto from 'node:crypto';
import pg from 'pg';
import { migratePg, pgText } from './pgschema.mjs';
import { PgNoteData, PgOAuthTokens } from './pgnotes.mjs';
import { hashDigest, sameDigest } from './passwords.mjs';
import { newSessionKey, validSessionKey } from './store.mjs';

const UNIQUE_VIOLATION = '23505';
const INT8 = 20;

// BIGINT columns (ids, times in milliseconds, counts) read as numbers, as
// SQLite gives them; they stay far below 2^53.
const types = {
  getTypeParser: (oid, format) => (oid === INT8 && format !== 'binary' ? Number : pg.types.getTypeParser(oid, format)),
};

// Whole numbers the client sends go into BIGINT columns; one beyond their
// range is stored as unknown.
function pgInt(value) {
  return Number.isSafeInteger(value) ? value : null;
}

export class PgStore {
  // address: postgres://USER[:PASSWORD]@HOST[:PORT]/DATABASE (a host of the
  // form ?host=/socket/folder reaches a local server over its socket).
  static async open(address, { sessionTtl = 7 * 24 * 3600, poolSize = 10, log = () => {} } = {}) {
    const pool = new pg.Pool({ connectionString: address, max: poolSize, types });
    // A connection dropped while idle (the server restarted) is replaced by
    // the pool; the process must not end over it.
    pool.on('error', (err) => log(`database connection lost: ${err.message}`));
    const client = await pool.connect().catch(async (err) => {
      await pool.end().catch(() => {});
      throw new Error(`cannot reach the database: ${err.message}`);
    });
    try {
      await migratePg(client);
    } catch (err) {
      client.release();
      await pool.end().catch(() => {});
      throw err;
    }
    client.release();
    return new PgStore(pool, { sessionTtl });
  }

  constructor(pool, { sessionTtl }) {
    this.pool = pool;
    this.sessionTtl = sessionTtl;
    this.notes = new PgNoteData(pool);
    this.oauth = new PgOAuthTokens(pool);
  }

  get kind() {
    return 'postgres';
  }

  async close() {
    await this.pool.end();
  }

  async one(sql, params) {
    return (await this.pool.query(sql, params)).rows[0] || null;
  }

  async createUser(email, digest) {
    const salt = crypto.randomBytes(16);
    const hash = await hashDigest(digest, salt);
    try {
      const row = await this.one(`INSERT INTO users (email, user_name, salt, digest, facebook_id, created_at)
                                  VALUES ($1, $1, $2, $3, NULL, $4) RETURNING id`, [pgText(email), salt, hash, Date.now()]);
      return row.id;
    } catch (err) {
      if (err.code === UNIQUE_VIOLATION) return null;
      throw err;
    }
  }

  async userByEmail(email) {
    return this.one('SELECT * FROM users WHERE lower(email) = lower($1) LIMIT 1', [pgText(email)]);
  }

  async emailTaken(email) {
    return Boolean(await this.one('SELECT 1 FROM users WHERE lower(email) = lower($1) OR lower(user_name) = lower($1) LIMIT 1', [pgText(email)]));
  }

  async findUser(name) {
    return (await this.userByEmail(name))
      || this.one('SELECT * FROM users WHERE lower(user_name) = lower($1) ORDER BY id LIMIT 1', [pgText(name)]);
  }

  async verify(user, digest) {
    if (!user || !user.salt || !user.digest) return false;
    return sameDigest(await hashDigest(digest, user.salt), user.digest);
  }

  async facebookUser(id, name) {
    const wanted = pgText(name) || `facebook-${id}`;
    await this.pool.query(`INSERT INTO users (email, user_name, salt, digest, facebook_id, created_at)
                           VALUES (NULL, $1, NULL, NULL, $2, $3) ON CONFLICT (facebook_id) DO NOTHING`, [wanted, id, Date.now()]);
    if (name) {
      const renamed = await this.one('UPDATE users SET user_name = $1 WHERE facebook_id = $2 AND user_name <> $1 RETURNING *', [wanted, id]);
      if (renamed) return renamed;
    }
    return this.one('SELECT * FROM users WHERE facebook_id = $1', [id]);
  }

  async openSession(userId) {
    const key = newSessionKey();
    const now = Date.now();
    await this.pool.query('INSERT INTO sessions (session_key, user_id, created_at, expires_at) VALUES ($1, $2, $3, $4)',
      [key, userId, now, now + this.sessionTtl * 1000]);
    return key;
  }

  // The user of a live session, or null; every use extends it, an expired
  // one is removed. One round trip for a live session.
  async sessionUser(key) {
    if (!validSessionKey(key)) return null;
    const now = Date.now();
    const user = await this.one(`WITH s AS (UPDATE sessions SET expires_at = $2 WHERE session_key = $1 AND expires_at > $3 RETURNING user_id)
                                 SELECT users.* FROM users JOIN s ON users.id = s.user_id`, [pgText(key), now + this.sessionTtl * 1000, now]);
    if (user) return user;
    await this.pool.query('DELETE FROM sessions WHERE session_key = $1 AND expires_at <= $2', [pgText(key), now]);
    return null;
  }

  async closeSession(key) {
    return (await this.pool.query('DELETE FROM sessions WHERE session_key = $1', [pgText(key)])).rowCount > 0;
  }

  async purgeExpired() {
    await this.pool.query('DELETE FROM sessions WHERE expires_at <= $1', [Date.now()]);
  }

  async glossary(userId) {
    const { rows } = await this.pool.query('SELECT word FROM glossary WHERE user_id = $1 ORDER BY added_at, seq', [userId]);
    return rows.map((r) => r.word);
  }

  // One statement: all the words or none; words already there are skipped.
  async addWords(userId, words) {
    await this.pool.query(`INSERT INTO glossary (user_id, word, added_at)
                           SELECT $1, w, $3 FROM unnest($2::text[]) WITH ORDINALITY AS t(w, i) ORDER BY i
                           ON CONFLICT (user_id, word) DO NOTHING`, [userId, words.map(pgText), Date.now()]);
  }

  async addEvents(userId, table, version) {
    await this.pool.query(`INSERT INTO usage_events (user_id, name, count, version, received_at)
                           SELECT $1, n, c, $4, $5 FROM unnest($2::text[], $3::bigint[]) AS t(n, c)`,
    [userId, table.map(([n]) => pgText(n)), table.map(([, c]) => c), pgText(version), Date.now()]);
  }

  async addCounts(userId, group, table) {
    // One upsert may touch a row once: a name given twice is summed first.
    const sums = new Map();
    for (const [name, n] of table) sums.set(pgText(name), (sums.get(pgText(name)) || 0) + n);
    await this.pool.query(`INSERT INTO counts (user_id, grp, name, count)
                           SELECT $1, $2, n, c FROM unnest($3::text[], $4::bigint[]) AS t(n, c)
                           ON CONFLICT (user_id, grp, name) DO UPDATE SET count = counts.count + excluded.count`,
    [userId, group, [...sums.keys()], [...sums.values()]]);
  }

  async counts(userId) {
    const { rows } = await this.pool.query('SELECT grp, name, count FROM counts WHERE user_id = $1 ORDER BY grp COLLATE "C", name COLLATE "C"', [userId]);
    return rows;
  }

  async addCorrections(userId, records) {
    const col = (f) => records.map((r) => pgText(f(r)));
    const num = (f) => records.map((r) => pgInt(f(r)));
    await this.pool.query(`INSERT INTO corrections (user_id, sentence, word, word_idx, word_length, correction_list, choose, type, received_at)
                           SELECT $1, s, w, i, l, c, ch, ty, $9
                           FROM unnest($2::text[], $3::text[], $4::bigint[], $5::bigint[], $6::text[], $7::bigint[], $8::bigint[]) AS t(s, w, i, l, c, ch, ty)`,
    [userId, col((r) => r.sentence), col((r) => r.word), num((r) => r.wordIdx), num((r) => r.wordLength),
      col((r) => r.correctionList), num((r) => r.choose), num((r) => r.type), Date.now()]);
  }

  async correctionCount(userId) {
    return (await this.one('SELECT COUNT(*) AS n FROM corrections WHERE user_id = $1', [userId])).n;
  }

  async eventTotal(userId, name) {
    return (await this.one('SELECT COALESCE(SUM(count), 0)::bigint AS n FROM usage_events WHERE user_id IS NOT DISTINCT FROM $1 AND name = $2',
      [userId, pgText(name)])).n;
  }
}
