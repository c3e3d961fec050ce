// The one small interface the service keeps its state behind:
//
//   const store = await openStore({ database });   // a file path, ":memory:" or postgres://...
//   const row = await store.transaction(async (tx) => {
//     await tx.run("UPDATE ... WHERE id = ?", [id]);      // -> number of rows changed
//     return tx.one("SELECT ... WHERE id = ?", [id]);     // -> row or undefined
//   });                                                   // tx.all(...) -> rows
//   await store.close();
//
// Every statement takes bound parameters ("?"); no value is ever put into the
// text. Each transaction commits as a whole or not at all. The schema is
// migrated to the latest version when the store opens.
import { MIGRATIONS, TABLES } from "./schema.js";

export async function openStore({ database }) {
  const isPostgres = /^postgres(ql)?:\/\//.test(database ?? "");
  const store = isPostgres
    ? new (await import("./PostgresStore.js")).PostgresStore(database)
    : new (await import("./SqliteStore.js")).SqliteStore(database);
  await store.open();
  await migrate(store);
  return store;
}

async function migrate(store) {
  await store.transaction(async (tx) => {
    await tx.lockSchema();
    await tx.run("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)", []);
    const row = await tx.one("SELECT version FROM schema_version", []);
    let version = row ? Number(row.version) : 0;
    if (!row) await tx.run("INSERT INTO schema_version (version) VALUES (?)", [0]);
    if (version > MIGRATIONS.length) {
      throw new Error(`the database is at schema version ${version}, newer than this service (${MIGRATIONS.length})`);
    }
    for (; version < MIGRATIONS.length; ++version) {
      for (const statement of MIGRATIONS[version]) await tx.run(statement, []);
      await tx.run("UPDATE schema_version SET version = ?", [version + 1]);
    }
  });
}

// Removes every row of every table (the schema stays).
export async function emptyStore(store) {
  await store.transaction(async (tx) => {
    for (const table of TABLES) await tx.run(`DELETE FROM ${table}`, []);
  });
}
