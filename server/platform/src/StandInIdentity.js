// The service's stand-in for the outside identity providers (test and
// development modes): it signs ES256 tokens for named identities and checks
// them as a real verifier would check a provider's (signature, audience,
// expiry, nonce). Its key lives in the database so that every process of
// one service shares it.
import { createPrivateKey, createPublicKey, generateKeyPairSync, sign, verify } from "node:crypto";

export const AUDIENCE = { 2: "vesko-apple", 3: "vesko-facebook", 4: "vesko-google" };

function b64url(buffer) {
  return Buffer.from(buffer).toString("base64url");
}

export class StandInIdentity {
  static async load(store) {
    const pem = await store.transaction(async (tx) => {
      const row = await tx.one("SELECT value FROM settings WHERE key = ?", ["stand-in-key"]);
      if (row) return row.value;
      const { privateKey } = generateKeyPairSync("ec", { namedCurve: "P-256" });
      const made = privateKey.export({ format: "pem", type: "pkcs8" });
      await tx.run("INSERT INTO settings (key, value) VALUES (?, ?) ON CONFLICT (key) DO NOTHING", ["stand-in-key", made]);
      return (await tx.one("SELECT value FROM settings WHERE key = ?", ["stand-in-key"])).value;
    });
    return new StandInIdentity(pem);
  }

  constructor(pem) {
    this.privateKey = createPrivateKey(pem);
    this.publicKey = createPublicKey(this.privateKey);
  }

  // claims: { sub, email, aud, nonce, exp (seconds) }
  issue(claims) {
    const head = b64url(JSON.stringify({ alg: "ES256", typ: "JWT" }));
    const body = b64url(JSON.stringify(claims));
    const signature = sign("sha256", Buffer.from(`${head}.${body}`), { key: this.privateKey, dsaEncoding: "ieee-p1363" });
    return `${head}.${body}.${b64url(signature)}`;
  }

  // The token's claims, or null when it is not one this provider signed for
  // the audience, has expired or carries another nonce.
  check(token, { audience, nonce, nowMs }) {
    if (typeof token !== "string") return null;
    const parts = token.split(".");
    if (parts.length !== 3) return null;
    try {
      const head = JSON.parse(Buffer.from(parts[0], "base64url").toString("utf8"));
      if (head.alg !== "ES256") return null;
      const ok = verify("sha256", Buffer.from(`${parts[0]}.${parts[1]}`), { key: this.publicKey, dsaEncoding: "ieee-p1363" },
        Buffer.from(parts[2], "base64url"));
      if (!ok) return null;
      const claims = JSON.parse(Buffer.from(parts[1], "base64url").toString("utf8"));
      if (claims.aud !== audience) return null;
      if (typeof claims.exp !== "number" || claims.exp * 1000 <= nowMs) return null;
      if (nonce !== undefined && claims.nonce !== nonce) return null;
      if (typeof claims.sub !== "string" || claims.sub.length === 0) return null;
      return claims;
    } catch {
      return null;
    }
  }
}
