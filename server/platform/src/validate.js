// Typed, length-limited reading of request members. Each reader gives the
// value or throws a HubFailure with InvalidArguments naming the member.
import { Code, HubFailure } from "./errors.js";
import { LIMITS } from "./limits.js";

function bad(name, why) {
  return new HubFailure(Code.InvalidArguments, `Invalid Arguments: ${name} ${why}`);
}

// Control characters (C0, DEL, C1), line and paragraph separators.
const CONTROL = /[\u0000-\u001f\u007f-\u009f\u2028\u2029]/;

export function isObject(v) {
  return v !== null && typeof v === "object" && !Array.isArray(v);
}

export function text(obj, name, { max = LIMITS.text, min = 0, optional = false, control = false } = {}) {
  const v = isObject(obj) ? obj[name] : undefined;
  // An optional text left empty counts as left out (clients that cannot write null send "").
  if (v === undefined || v === null || (optional && v === "")) {
    if (optional) return undefined;
    throw bad(name, "is missing");
  }
  if (typeof v !== "string") throw bad(name, "is not a text");
  if ([...v].length > max) throw bad(name, "is too long");
  if ([...v].length < min) throw bad(name, "is too short");
  if (!control && CONTROL.test(v)) throw bad(name, "holds control characters");
  return v;
}

export function bool(obj, name, { optional = false } = {}) {
  const v = isObject(obj) ? obj[name] : undefined;
  if (v === undefined || v === null) {
    if (optional) return undefined;
    throw bad(name, "is missing");
  }
  if (typeof v !== "boolean") throw bad(name, "is not a boolean");
  return v;
}

export function integer(obj, name, { min = -(2 ** 31), max = 2 ** 31 - 1, optional = false } = {}) {
  const v = isObject(obj) ? obj[name] : undefined;
  if (v === undefined || v === null) {
    if (optional) return undefined;
    throw bad(name, "is missing");
  }
  if (typeof v !== "number" || !Number.isInteger(v)) throw bad(name, "is not an integer");
  if (v < min || v > max) throw bad(name, "is out of range");
  return v;
}

export function object(obj, name, { optional = false } = {}) {
  const v = isObject(obj) ? obj[name] : undefined;
  if (v === undefined || v === null) {
    if (optional) return undefined;
    throw bad(name, "is missing");
  }
  if (!isObject(v)) throw bad(name, "is not an object");
  return v;
}

export function idList(obj, name, { optional = false } = {}) {
  const v = isObject(obj) ? obj[name] : undefined;
  if (v === undefined || v === null) {
    if (optional) return undefined;
    throw bad(name, "is missing");
  }
  if (!Array.isArray(v)) throw bad(name, "is not a list");
  if (v.length > LIMITS.list) throw bad(name, "is too long");
  for (const item of v) {
    if (typeof item !== "string" || item.length === 0 || item.length > LIMITS.id || CONTROL.test(item)) {
      throw bad(name, "holds an id that is not one");
    }
  }
  return v;
}

export function id(obj, name, options = {}) {
  return text(obj, name, { max: LIMITS.id, min: 1, ...options });
}

const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

export function email(obj, name, options = {}) {
  const v = text(obj, name, { max: LIMITS.email, ...options });
  if (v === undefined) return v;
  if (!EMAIL.test(v)) throw bad(name, "is not an e-mail address");
  return v.trim().toLowerCase();
}

// A display name: trimmed, 1-32 characters, no control characters.
export function displayName(obj, name, options = {}) {
  const v = text(obj, name, { max: 256, ...options });
  if (v === undefined) return v;
  const trimmed = v.trim();
  if (trimmed.length === 0 || [...trimmed].length > LIMITS.displayName) throw bad(name, "must be 1-32 characters");
  return trimmed;
}

// How deep a JSON value nests (a scalar is 0).
export function depthOf(value, limit) {
  let deepest = 0;
  const stack = [[value, 0]];
  while (stack.length) {
    const [v, d] = stack.pop();
    if (v === null || typeof v !== "object") continue;
    if (d + 1 > deepest) deepest = d + 1;
    if (deepest > limit) return deepest;
    for (const child of Object.values(v)) stack.push([child, d + 1]);
  }
  return deepest;
}
