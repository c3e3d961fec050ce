// Accounts, sessions, sign-in and the mailed links and codes.
import { Code, fail } from "./errors.js";
import { LIMITS } from "./limits.js";
import { playerProfile } from "./records.js";
import { checkPassword, hashPassword, randomCode, randomDigits, randomId, randomToken, sameText, sha256 } from "./secrets.js";
import * as v from "./validate.js";
import { loginOption } from "./games.js";
import { AUDIENCE } from "./StandInIdentity.js";

export const DEFAULT_AVATAR = "DEFAULT_USER";

export async function accountById(tx, id) {
  return tx.one("SELECT * FROM accounts WHERE id = ?", [id]);
}

export async function accountByEmail(tx, email) {
  return tx.one("SELECT * FROM accounts WHERE email = ?", [email]);
}

async function newFriendCode(tx) {
  for (;;) {
    const code = randomCode(LIMITS.friendCodeLength);
    if (!(await tx.one("SELECT id FROM accounts WHERE friend_code = ?", [code]))) return code;
  }
}

export async function createAccount(tx, c, { email, passwordHash, verified, displayName, marketing, push, language }) {
  const id = randomId();
  await tx.run(
    `INSERT INTO accounts (id, email, password_hash, verified, display_name, avatar, friend_code, push_opt_in,
                           marketing_opt_in, language, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)`,
    [id, email ?? null, passwordHash ?? null, verified ? 1 : 0, displayName || "Player", DEFAULT_AVATAR,
      await newFriendCode(tx), push ? 1 : 0, marketing ? 1 : 0, language ?? "en", c.now],
  );
  return accountById(tx, id);
}

export async function newSession(tx, c, accountId) {
  const token = randomToken();
  await tx.run("INSERT INTO sessions (token_hash, account_id, created, last_used) VALUES (?, ?, ?, ?)",
    [sha256(token), accountId, c.now, c.now]);
  return token;
}

// The player of the request's "Token": 9 without one, 2 when unknown or expired.
export async function sessionAccount(tx, c, token) {
  if (token === undefined || token === null || token === "") fail(Code.MissingToken, "Missing Token");
  if (typeof token !== "string" || token.length > 128) fail(Code.InvalidToken, "Invalid Token");
  const hash = sha256(token);
  const s = await tx.one("SELECT * FROM sessions WHERE token_hash = ?", [hash]);
  if (!s || c.now - Number(s.last_used) > LIMITS.sessionIdle || c.now - Number(s.created) > LIMITS.sessionAbsolute) {
    if (s) await tx.run("DELETE FROM sessions WHERE token_hash = ?", [hash]);
    fail(Code.InvalidToken, "Invalid Token");
  }
  await tx.run("UPDATE sessions SET last_used = ? WHERE token_hash = ?", [c.now, hash]);
  c.playerId = s.account_id;
  return accountById(tx, s.account_id);
}

export function loginReply(token, account) {
  return { Token: token, TolleranId: account.id, PlayerProfile: playerProfile(account) };
}

// Counts one event against a limit; true when it is over.
export async function overLimit(tx, c, key, [max, windowMs]) {
  const row = await tx.one(
    `INSERT INTO rate_limits (key, window_start, count) VALUES (?, ?, 1)
     ON CONFLICT (key) DO UPDATE SET
       count = CASE WHEN ? - rate_limits.window_start >= ? THEN 1 ELSE rate_limits.count + 1 END,
       window_start = CASE WHEN ? - rate_limits.window_start >= ? THEN ? ELSE rate_limits.window_start END
     RETURNING count`,
    [key, c.now, c.now, windowMs, c.now, windowMs, c.now],
  );
  return Number(row.count) > max;
}

async function peekLimit(tx, c, key, [max, windowMs]) {
  const row = await tx.one("SELECT window_start, count FROM rate_limits WHERE key = ?", [key]);
  return Boolean(row) && c.now - Number(row.window_start) < windowMs && Number(row.count) >= max;
}

async function makeLink(tx, c, kind, accountId, lifetime) {
  const secret = randomToken();
  await tx.run("DELETE FROM links WHERE account_id = ? AND kind = ? AND used = 0", [accountId, kind]);
  await tx.run("INSERT INTO links (hash, kind, account_id, expires) VALUES (?, ?, ?, ?)",
    [sha256(secret), kind, accountId, c.now + lifetime]);
  return `${c.baseUrl}/account/${kind}?key=${secret}`;
}

const MAIL_TEXT = {
  en: {
    verifySubject: "Verify your e-mail address",
    verifyBody: (link) => `Welcome to Vesko.\n\nOpen this link to verify your e-mail address:\n${link}\n\nThe link works for 24 hours.\n`,
    resetSubject: "Reset your password",
    resetBody: (link) => `Someone asked to reset the password of your Vesko account.\n\nOpen this link to choose a new password:\n${link}\n\nThe link works for one hour. If you did not ask for it, ignore this mail.\n`,
    codeSubject: "Your sign-in code",
    codeBody: (code) => `Your Vesko sign-in code is:\n\n${code}\n\nIt works once, for 10 minutes.\n`,
  },
  de: {
    verifySubject: "Bestätige deine E-Mail-Adresse",
    verifyBody: (link) => `Willkommen bei Vesko.\n\nÖffne diesen Link, um deine E-Mail-Adresse zu bestätigen:\n${link}\n\nDer Link gilt 24 Stunden.\n`,
    resetSubject: "Setze dein Passwort zurück",
    resetBody: (link) => `Jemand möchte das Passwort deines Vesko-Kontos zurücksetzen.\n\nÖffne diesen Link, um ein neues Passwort zu wählen:\n${link}\n\nDer Link gilt eine Stunde.\n`,
    codeSubject: "Dein Anmeldecode",
    codeBody: (code) => `Dein Vesko-Anmeldecode lautet:\n\n${code}\n\nEr gilt einmal, 10 Minuten lang.\n`,
  },
};

function mailText(language) {
  const key = String(language ?? "en").slice(0, 2).toLowerCase();
  return MAIL_TEXT[key] ?? MAIL_TEXT.en;
}

// Whether one more mail may go to the address from this origin.
async function mayMail(tx, c, address) {
  const overAddress = await overLimit(tx, c, `mail:address:${address}`, LIMITS.mailsPerAddress);
  const overOrigin = await overLimit(tx, c, `mail:origin:${c.origin}`, LIMITS.mailsPerOrigin);
  return !overAddress && !overOrigin;
}

async function queueVerification(tx, c, account, language) {
  const link = await makeLink(tx, c, "verify", account.id, LIMITS.verifyLink);
  const t = mailText(language ?? account.language);
  c.mails.push({ to: account.email, subject: t.verifySubject, body: t.verifyBody(link) });
}

// --- sign-in -------------------------------------------------------------

async function continueWithEmail(c, p, emailArgs) {
  const email = v.email(emailArgs, "Email");
  const trace = v.text(emailArgs, "Trace", { optional: true, max: 32 }) ?? "Login";
  const password = v.text(emailArgs, "Password", { optional: true, max: LIMITS.password, control: true });
  const code = v.text(emailArgs, "RemoteLoginCode", { optional: true, max: 12 });
  if (code !== undefined && password === undefined) {
    return c.transaction(async (tx) => {
      if (!(await useEmailCode(tx, c, email, code))) fail(Code.InvalidPassword, "Invalid Code");
      let account = await accountByEmail(tx, email);
      if (!account) {
        if (trace !== "CreateAccount") fail(Code.UserNotFound, "User Not Found");
        account = await createAccount(tx, c, { email, verified: true, ...p });
      } else if (!Number(account.verified)) {
        await tx.run("UPDATE accounts SET verified = 1 WHERE id = ?", [account.id]);
        account = await accountById(tx, account.id);
      }
      return loginReply(await newSession(tx, c, account.id), account);
    });
  }
  if (password === undefined) fail(Code.InvalidArguments, "Invalid Arguments: Password is missing");
  if (trace === "CreateAccount") {
    if (password.length < LIMITS.passwordMin) fail(Code.InvalidArguments, "Invalid Arguments: Password is too short");
    const passwordHash = await hashPassword(password);
    return c.transaction(async (tx) => {
      if (await accountByEmail(tx, email)) fail(Code.AccountWithProviderAlreadyExists, "Account Already Exists");
      const account = await createAccount(tx, c, { email, passwordHash, verified: false, ...p });
      if (await mayMail(tx, c, email)) await queueVerification(tx, c, account, p.language);
      return loginReply(await newSession(tx, c, account.id), account);
    });
  }
  if (trace !== "Login") fail(Code.InvalidArguments, "Invalid Arguments: Trace");
  const account = await c.transaction(async (tx) => {
    const a = await accountByEmail(tx, email);
    if (!a || !a.password_hash) fail(Code.UserNotFound, "User Not Found");
    // After too many wrong passwords the password is not even checked.
    if (await peekLimit(tx, c, `password-lock:${a.id}`, [1, LIMITS.passwordLock])) fail(Code.InvalidPassword, "Invalid Password");
    return a;
  });
  if (!(await checkPassword(password, account.password_hash))) {
    await c.transaction(async (tx) => {
      const [max, windowMs] = LIMITS.wrongPasswords;
      if (await overLimit(tx, c, `password:${account.id}`, [max - 1, windowMs])) {
        await overLimit(tx, c, `password-lock:${account.id}`, [1, LIMITS.passwordLock]);
      }
    });
    fail(Code.InvalidPassword, "Invalid Password");
  }
  return c.transaction(async (tx) => {
    const a = await accountById(tx, account.id);
    if (!a) fail(Code.UserNotFound, "User Not Found");
    return loginReply(await newSession(tx, c, a.id), a);
  });
}

const OUTSIDE = {
  2: { member: "ContinueWithAppleArgs", token: "AppleIdentityToken", nonce: "Nonce", code: Code.AppleIdentityTokenNotValid },
  3: { member: "ContinueWithFacebookArgs", token: "FacebookAuthToken", nonce: "FacebookNonce", code: Code.FacebookAuthenticationTokenNotValid },
  4: { member: "ContinueWithGoogleArgs", token: "GoogleIdToken", nonce: undefined, code: Code.GoogleIdTokenNotValid },
};

async function continueWithOutside(c, p, option, args) {
  const o = OUTSIDE[option];
  const sub = v.object(args, o.member);
  const token = v.text(sub, o.token, { max: LIMITS.identityToken });
  const nonce = o.nonce ? v.text(sub, o.nonce, { max: LIMITS.text, optional: true }) ?? "" : undefined;
  const claims = c.identity ? c.identity.check(token, { audience: AUDIENCE[option], nonce, nowMs: c.now }) : null;
  if (!claims) fail(o.code, "Identity Token Not Valid");
  const email = typeof claims.email === "string" && claims.email.length <= LIMITS.email ? claims.email.trim().toLowerCase() : null;
  return c.transaction(async (tx) => {
    const identity = await tx.one("SELECT account_id FROM identities WHERE provider = ? AND subject = ?", [option, claims.sub]);
    let account = identity ? await accountById(tx, identity.account_id) : undefined;
    if (!account) {
      if (email && (await accountByEmail(tx, email))) fail(Code.AccountWithProviderAlreadyExists, "Account Already Exists");
      account = await createAccount(tx, c, { email, verified: Boolean(email), ...p });
      await tx.run("INSERT INTO identities (provider, subject, account_id) VALUES (?, ?, ?)", [option, claims.sub, account.id]);
    }
    return loginReply(await newSession(tx, c, account.id), account);
  });
}

function newAccountSettings(args) {
  return {
    displayName: v.displayName(args, "DisplayName", { optional: true }),
    marketing: v.bool(args, "MarketingOptIn", { optional: true }) ?? false,
    push: v.bool(args, "PushNotificationOptIn", { optional: true }) ?? false,
    language: v.text(args, "Language", { optional: true, max: LIMITS.language }),
  };
}

export const accountFunctions = {
  async PlayerContinuesWithProvider(c) {
    const args = v.object(c.args, "PlayerContinuesWithProviderArgs");
    const option = loginOption(args.LoginProviderOption);
    const p = newAccountSettings(args);
    if (option === 1) return continueWithEmail(c, p, v.object(args, "ContinueWithEmailArgs"));
    if (OUTSIDE[option]) return continueWithOutside(c, p, option, args);
    fail(Code.InvalidArguments, "Invalid Arguments: LoginProviderOption");
  },

  async LoginWithToken(c) {
    return c.transaction(async (tx) => {
      const account = await sessionAccount(tx, c, c.args.Token);
      return { Token: c.args.Token, TolleranId: account.id, PlayerProfile: playerProfile(account) };
    });
  },

  async AppChecksEmailState(c) {
    const email = v.email(c.args, "Email");
    return c.transaction(async (tx) => {
      if (await overLimit(tx, c, `check:${c.origin}`, LIMITS.checksPerOrigin)) fail(Code.InvalidArguments, "Too Many Requests");
      const a = await accountByEmail(tx, email);
      if (!a) return { AccountExists: false, AvatarId: "", DisplayName: "", EmailAddress: email };
      return { AccountExists: true, AvatarId: a.avatar, DisplayName: a.display_name, EmailAddress: a.email };
    });
  },

  async PlayerRequestsEmailRemoteLoginCode(c) {
    const args = v.object(c.args, "PlayerRequestsEmailRemoteLoginCodeArgs");
    const email = v.email(args, "EmailAddress");
    const length = v.integer(args, "RemoteLoginCodeLength", { min: 4, max: 12 });
    return c.transaction(async (tx) => {
      const overAddress = await overLimit(tx, c, `code:address:${email}`, LIMITS.codesPerAddress);
      const overOrigin = await overLimit(tx, c, `code:origin:${c.origin}`, LIMITS.codesPerOrigin);
      if (overAddress || overOrigin) return { EmailSent: false };
      const code = randomDigits(length);
      await tx.run(
        `INSERT INTO email_codes (email, code_hash, expires, tries, used) VALUES (?, ?, ?, 0, 0)
         ON CONFLICT (email) DO UPDATE SET code_hash = ?, expires = ?, tries = 0, used = 0`,
        [email, sha256(code), c.now + LIMITS.emailCode, sha256(code), c.now + LIMITS.emailCode],
      );
      const a = await accountByEmail(tx, email);
      const t = mailText(a?.language);
      c.mails.push({ to: email, subject: t.codeSubject, body: t.codeBody(code) });
      return { EmailSent: true };
    });
  },

  async PlayerEntersEmailRemoteLoginCode(c) {
    const args = v.object(c.args, "PlayerEntersEmailRemoteLoginCodeArgs");
    const email = v.email(args, "Email");
    const code = v.text(args, "RemoteLoginCode", { max: 12 });
    const p = newAccountSettings(args);
    return c.transaction(async (tx) => {
      if (!(await useEmailCode(tx, c, email, code))) return { Token: "", TolleranId: "", PlayerProfile: null };
      let account = await accountByEmail(tx, email);
      if (!account) {
        account = await createAccount(tx, c, { email, verified: true, ...p });
      } else if (!Number(account.verified)) {
        await tx.run("UPDATE accounts SET verified = 1 WHERE id = ?", [account.id]);
        account = await accountById(tx, account.id);
      }
      return loginReply(await newSession(tx, c, account.id), account);
    });
  },

  async ResendVerificationEmail(c) {
    const language = v.text(c.args, "Language", { optional: true, max: LIMITS.language });
    return c.transaction(async (tx) => {
      const a = await sessionAccount(tx, c, c.args.Token);
      if (!a.email || !a.password_hash) fail(Code.ProfileNotFound, "No Password Account");
      if (Number(a.verified)) fail(Code.AlreadyVerified, "Already Verified");
      if (!(await mayMail(tx, c, a.email))) fail(Code.ErrorSendingEmail, "Error Sending Email");
      await queueVerification(tx, c, a, language);
      return {};
    });
  },

  async SendForgotPasswordEmail(c) {
    const email = v.email(c.args, "Email");
    const language = v.text(c.args, "Language", { optional: true, max: LIMITS.language });
    return c.transaction(async (tx) => {
      const a = await accountByEmail(tx, email);
      if (!a || !a.password_hash) fail(Code.ProfileNotFound, "No Password Account");
      if (!(await mayMail(tx, c, email))) fail(Code.ErrorSendingEmail, "Error Sending Email");
      const link = await makeLink(tx, c, "reset", a.id, LIMITS.resetLink);
      const t = mailText(language ?? a.language);
      c.mails.push({ to: email, subject: t.resetSubject, body: t.resetBody(link) });
      return {};
    });
  },

  async PlayerDeletesAccount(c) {
    return c.transaction(async (tx) => {
      const a = await sessionAccount(tx, c, c.args.Token);
      const groups = await tx.all("SELECT group_id FROM group_members WHERE account_id = ?", [a.id]);
      await tx.run("DELETE FROM email_codes WHERE email = ?", [a.email ?? ""]);
      await tx.run("DELETE FROM accounts WHERE id = ?", [a.id]);
      for (const g of groups) {
        const left = await tx.one("SELECT COUNT(*) AS n FROM group_members WHERE group_id = ?", [g.group_id]);
        if (Number(left.n) === 0) await tx.run("DELETE FROM groups_ WHERE id = ?", [g.group_id]);
      }
      return { AccountDeleted: true };
    });
  },

  async UpdateProfile(c) {
    const name = v.displayName(c.args, "DisplayName", { optional: true });
    const avatar = v.text(c.args, "Avatar", { optional: true, max: LIMITS.id });
    const optIn = v.bool(c.args, "PushNotificationsOptIn", { optional: true });
    const pushToken = v.text(c.args, "PushNotificationToken", { optional: true, max: LIMITS.pushToken });
    const initial = v.bool(c.args, "InitialUpdate", { optional: true });
    if (avatar !== undefined && avatar !== DEFAULT_AVATAR && !c.avatars.has(avatar)) {
      fail(Code.InvalidArguments, "Invalid Arguments: Avatar is not in the catalogue");
    }
    return c.transaction(async (tx) => {
      const a = await sessionAccount(tx, c, c.args.Token);
      const set = [];
      const values = [];
      if (name !== undefined) set.push("display_name = ?") && values.push(name);
      if (avatar !== undefined) set.push("avatar = ?") && values.push(avatar);
      if (optIn !== undefined) set.push("push_opt_in = ?") && values.push(optIn ? 1 : 0);
      if (pushToken !== undefined) set.push("push_token = ?") && values.push(pushToken);
      if (initial === true) set.push("seen_create_profile = 1");
      if (set.length) await tx.run(`UPDATE accounts SET ${set.join(", ")} WHERE id = ?`, [...values, a.id]);
      return {};
    });
  },
};

// Uses the address's mailed code: true once for the right code in time;
// a wrong one counts a try, and the fifth wrong one ends the code.
async function useEmailCode(tx, c, email, code) {
  const row = await tx.one("SELECT * FROM email_codes WHERE email = ?", [email]);
  if (!row || Number(row.used) || Number(row.expires) < c.now || Number(row.tries) >= LIMITS.emailCodeTries) return false;
  if (!sameText(sha256(String(code).trim()), row.code_hash)) {
    await tx.run("UPDATE email_codes SET tries = tries + 1 WHERE email = ?", [email]);
    return false;
  }
  const changed = await tx.run("UPDATE email_codes SET used = 1 WHERE email = ? AND used = 0", [email]);
  return changed === 1;
}

// --- the link pages -------------------------------------------------------

export async function openLink(c, kind, secret) {
  if (typeof secret !== "string" || !/^[0-9a-f]{64}$/.test(secret)) return null;
  return c.transaction(async (tx) => {
    const row = await tx.one("SELECT * FROM links WHERE hash = ? AND kind = ?", [sha256(secret), kind]);
    if (!row || Number(row.used) || Number(row.expires) < c.now) return null;
    return row;
  });
}

export async function useVerifyLink(c, secret) {
  if (typeof secret !== "string" || !/^[0-9a-f]{64}$/.test(secret)) return false;
  return c.transaction(async (tx) => {
    const row = await tx.one("SELECT * FROM links WHERE hash = ? AND kind = 'verify'", [sha256(secret)]);
    if (!row || Number(row.used) || Number(row.expires) < c.now) return false;
    if ((await tx.run("UPDATE links SET used = 1 WHERE hash = ? AND used = 0", [row.hash])) !== 1) return false;
    await tx.run("UPDATE accounts SET verified = 1 WHERE id = ?", [row.account_id]);
    return true;
  });
}

// Sets the new password and ends every session of the account.
export async function useResetLink(c, secret, password) {
  if (typeof secret !== "string" || !/^[0-9a-f]{64}$/.test(secret)) return "used";
  if (typeof password !== "string" || password.length < LIMITS.passwordMin || password.length > LIMITS.password) return "password";
  const passwordHash = await hashPassword(password);
  return c.transaction(async (tx) => {
    const row = await tx.one("SELECT * FROM links WHERE hash = ? AND kind = 'reset'", [sha256(secret)]);
    if (!row || Number(row.used) || Number(row.expires) < c.now) return "used";
    if ((await tx.run("UPDATE links SET used = 1 WHERE hash = ? AND used = 0", [row.hash])) !== 1) return "used";
    await tx.run("UPDATE accounts SET password_hash = ? WHERE id = ?", [passwordHash, row.account_id]);
    await tx.run("DELETE FROM sessions WHERE account_id = ?", [row.account_id]);
    await tx.run("DELETE FROM rate_limits WHERE key = ? OR key = ?", [`password:${row.account_id}`, `password-lock:${row.account_id}`]);
    return "done";
  });
}
