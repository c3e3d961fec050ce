// The store of several service processes: PostgreSQL through npm's pg.
import pg from "pg";

// BIGINT columns come back as numbers (milliseconds fit a double exactly).
pg.types.setTypeParser(20, (text) => Number(text));

function numbered(sql) {
  let n = 0;
  return sql.replace(/\?/g, () => `$${++n}`);
}

export class PostgresStore {
  constructor(url) {
    this.kind = "postgres";
    this.url = url;
  }

  async open() {
    this.pool = new pg.Pool({ connectionString: this.url, max: 10 });
    this.pool.on("error", () => {});
    const client = await this.pool.connect();
    client.release();
  }

  async transaction(fn) {
    const client = await this.pool.connect();
    const tx = {
      one: async (sql, params) => (await client.query(numbered(sql), params)).rows[0],
      all: async (sql, params) => (await client.query(numbered(sql), params)).rows,
      run: async (sql, params) => (await client.query(numbered(sql), params)).rowCount,
      // Two processes starting at once migrate one after the other.
      lockSchema: async () => client.query("SELECT pg_advisory_xact_lock(7410)"),
    };
    try {
      await client.query("BEGIN");
      const result = await fn(tx);
      await client.query("COMMIT");
      return result;
    } catch (e) {
      await client.query("ROLLBACK").catch(() => {});
      throw e;
    } finally {
      client.release();
    }
  }

  async close() {
    await this.pool?.end();
  }
}
