// The service's tables, one list of migrations in order. Each entry moves the
// schema one version up; both stores run the same text (types both accept).
export const MIGRATIONS = [
  [
    `CREATE TABLE accounts (
       id TEXT PRIMARY KEY,
       email TEXT UNIQUE,
       password_hash TEXT,
       verified INTEGER NOT NULL DEFAULT 0,
       display_name TEXT NOT NULL,
       avatar TEXT NOT NULL,
       friend_code TEXT NOT NULL UNIQUE,
       push_opt_in INTEGER NOT NULL DEFAULT 0,
       push_token TEXT,
       marketing_opt_in INTEGER NOT NULL DEFAULT 0,
       language TEXT,
       seen_create_profile INTEGER NOT NULL DEFAULT 0,
       created BIGINT NOT NULL)`,
    `CREATE TABLE identities (
       provider INTEGER NOT NULL,
       subject TEXT NOT NULL,
       account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
       PRIMARY KEY (provider, subject))`,
    `CREATE TABLE sessions (
       token_hash TEXT PRIMARY KEY,
       account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
       created BIGINT NOT NULL,
       last_used BIGINT NOT NULL)`,
    `CREATE TABLE links (
       hash TEXT PRIMARY KEY,
       kind TEXT NOT NULL,
       account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
       expires BIGINT NOT NULL,
       used INTEGER NOT NULL DEFAULT 0)`,
    `CREATE TABLE email_codes (
       email TEXT PRIMARY KEY,
       code_hash TEXT NOT NULL,
       expires BIGINT NOT NULL,
       tries INTEGER NOT NULL DEFAULT 0,
       used INTEGER NOT NULL DEFAULT 0)`,
    `CREATE TABLE device_codes (
       code TEXT PRIMARY KEY,
       installation_id TEXT NOT NULL,
       expires BIGINT NOT NULL,
       account_id TEXT REFERENCES accounts(id) ON DELETE CASCADE,
       delivered INTEGER NOT NULL DEFAULT 0)`,
    `CREATE TABLE friend_requests (
       id TEXT PRIMARY KEY,
       sender TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
       receiver TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
       message TEXT NOT NULL,
       state INTEGER NOT NULL DEFAULT 0,
       seen INTEGER NOT NULL DEFAULT 0,
       created BIGINT NOT NULL)`,
    `CREATE TABLE friends (
       account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
       friend_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
       record_id TEXT NOT NULL,
       channel_id TEXT NOT NULL,
       request_message TEXT NOT NULL,
       last_read BIGINT NOT NULL DEFAULT 0,
       created BIGINT NOT NULL,
       PRIMARY KEY (account_id, friend_id))`,
    `CREATE TABLE groups_ (
       id TEXT PRIMARY KEY,
       name TEXT NOT NULL,
       description TEXT NOT NULL,
       created BIGINT NOT NULL)`,
    `CREATE TABLE group_members (
       group_id TEXT NOT NULL REFERENCES groups_(id) ON DELETE CASCADE,
       account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
       last_read BIGINT NOT NULL DEFAULT 0,
       PRIMARY KEY (group_id, account_id))`,
    `CREATE TABLE saves (
       id TEXT PRIMARY KEY,
       account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
       game TEXT NOT NULL,
       data TEXT NOT NULL,
       saved BIGINT NOT NULL,
       UNIQUE (account_id, game))`,
    `CREATE TABLE rate_limits (
       key TEXT PRIMARY KEY,
       window_start BIGINT NOT NULL,
       count INTEGER NOT NULL)`,
    `CREATE TABLE settings (
       key TEXT PRIMARY KEY,
       value TEXT NOT NULL)`,
    `CREATE TABLE calls (
       seq INTEGER NOT NULL,
       at BIGINT NOT NULL,
       record TEXT NOT NULL)`,
  ],
];

export const TABLES = [
  "calls", "settings", "rate_limits", "saves", "group_members", "groups_", "friends", "friend_requests",
  "device_codes", "email_codes", "links", "sessions", "identities", "accounts",
];
