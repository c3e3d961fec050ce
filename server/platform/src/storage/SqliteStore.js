// The default store: one SQLite file through Node's own node:sqlite.
// node:sqlite is synchronous; transactions are queued one after another so
// that a transaction that awaits something else never interleaves with another.
import { DatabaseSync } from "node:sqlite";

export class SqliteStore {
  constructor(path) {
    this.kind = "sqlite";
    this.path = path || ":memory:";
    this.tail = Promise.resolve();
  }

  async open() {
    this.db = new DatabaseSync(this.path);
    this.db.exec("PRAGMA foreign_keys = ON");
    this.db.exec("PRAGMA busy_timeout = 5000");
    if (this.path !== ":memory:") {
      // In WAL mode NORMAL keeps every commit through a crash of the process;
      // only a power loss may take the last ones.
      this.db.exec("PRAGMA journal_mode = WAL");
      this.db.exec("PRAGMA synchronous = NORMAL");
    }
    this.statements = new Map();
  }

  _prepare(sql) {
    let s = this.statements.get(sql);
    if (!s) {
      s = this.db.prepare(sql);
      this.statements.set(sql, s);
    }
    return s;
  }

  transaction(fn) {
    const run = async () => {
      const tx = {
        one: async (sql, params) => this._prepare(sql).get(...params),
        all: async (sql, params) => this._prepare(sql).all(...params),
        run: async (sql, params) => Number(this._prepare(sql).run(...params).changes),
        lockSchema: async () => {},
      };
      this.db.exec("BEGIN IMMEDIATE");
      try {
        const result = await fn(tx);
        this.db.exec("COMMIT");
        return result;
      } catch (e) {
        this.db.exec("ROLLBACK");
        throw e;
      }
    };
    const result = this.tail.then(run, run);
    this.tail = result.catch(() => {});
    return result;
  }

  async close() {
    await this.tail;
    this.db?.close();
    this.db = null;
  }
}
