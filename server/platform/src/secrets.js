// Random tokens, codes and password hashes.
import { createHash, randomBytes, randomInt, scrypt, timingSafeEqual } from "node:crypto";
import { promisify } from "node:util";

const scryptAsync = promisify(scrypt);

// Upper-case letters and digits without the look-alikes 0 O 1 I L.
export const CODE_ALPHABET = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";

export function randomCode(length) {
  let code = "";
  for (let i = 0; i < length; ++i) code += CODE_ALPHABET[randomInt(CODE_ALPHABET.length)];
  return code;
}

export function randomDigits(length) {
  let code = "";
  for (let i = 0; i < length; ++i) code += String(randomInt(10));
  return code;
}

// 256 random bits as 64 hexadecimal digits.
export function randomToken() {
  return randomBytes(32).toString("hex");
}

export function randomId() {
  return randomBytes(16).toString("hex");
}

export function sha256(text) {
  return createHash("sha256").update(text, "utf8").digest("hex");
}

export function sameText(a, b) {
  const x = Buffer.from(String(a), "utf8");
  const y = Buffer.from(String(b), "utf8");
  if (x.length !== y.length) {
    timingSafeEqual(x, x);
    return false;
  }
  return timingSafeEqual(x, y);
}

const SCRYPT = { N: 16384, r: 8, p: 1 };

export async function hashPassword(password) {
  const salt = randomBytes(16);
  const key = await scryptAsync(password, salt, 32, SCRYPT);
  return `scrypt$${salt.toString("hex")}$${key.toString("hex")}`;
}

export async function checkPassword(password, stored) {
  const [kind, saltHex, keyHex] = String(stored ?? "").split("$");
  if (kind !== "scrypt" || !saltHex || !keyHex) return false;
  const key = await scryptAsync(password, Buffer.from(saltHex, "hex"), 32, SCRYPT);
  return timingSafeEqual(key, Buffer.from(keyHex, "hex"));
}
