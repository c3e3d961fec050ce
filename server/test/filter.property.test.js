// The lobby filter under random input: well-formed filters from the grammar
// evaluate exactly as a reference evaluator written here from PROTOCOL.md,
// and any other text either parses or fails with FilterError, never with
// anything else and never by running out of stack.

import assert from "node:assert/strict";
import { describe, it } from "node:test";

import { FilterError, matchesFilter, parseFilter } from "../src/filter.js";
import { Limits } from "../src/limits.js";
import { assertNoPollution, fc, params } from "./support/property.js";

const INT32_MIN = -2147483648;
const INT32_MAX = 2147483647;
const OPS = ["=", "<>", "!=", ">=", "<=", ">", "<"];

// Keys the game uses, other valid names, and names that are also prototype members.
const KEYS = ["C0", "C1", "C2", "C3", "C4", "S", "_x", "Name9", "ANDx", "or_", "__proto__", "constructor", "toString", "hasOwnProperty"];
const numbers = fc.oneof({ arbitrary: fc.integer({ min: -2, max: 3 }), weight: 6 }, fc.constantFrom(INT32_MIN, INT32_MAX),
  fc.integer({ min: INT32_MIN, max: INT32_MAX }));
const texts = fc.oneof({ arbitrary: fc.constantFrom("", "a", "b", "'", "a'b", "AND", " OR ", "(", "ä"), weight: 6 },
  fc.string({ maxLength: 6 }), fc.string({ unit: "grapheme", maxLength: 4 }));
const values = fc.oneof(numbers, texts);

/** A filter tree: {cmp} | {and: [...]} | {or: [...]}. */
const tree = fc.letrec((tie) => ({
  node: fc.oneof({ depthSize: "small", withCrossShrink: true }, tie("cmp"), tie("and"), tie("or")),
  cmp: fc.record({ key: fc.constantFrom(...KEYS), op: fc.constantFrom(...OPS), value: values }),
  and: fc.record({ and: fc.array(tie("node"), { minLength: 2, maxLength: 3 }) }),
  or: fc.record({ or: fc.array(tie("node"), { minLength: 2, maxLength: 3 }) }),
})).node;

/** How one tree is written: spacing, keyword case, optional parentheses and number spelling. */
const style = fc.record({
  space: fc.constantFrom(" ", "  ", "\t", "\n", " \u00a0"),
  tight: fc.boolean(),
  lower: fc.boolean(),
  extraParens: fc.double({ min: 0, max: 0.6, noNaN: true }),
  zeros: fc.boolean(),
  seed: fc.integer(),
});

function height(node) {
  const items = node.and ?? node.or;
  return items ? 1 + Math.max(...items.map(height)) : 0;
}

/** Writes a tree as filter text, with no more than the allowed parentheses. */
function print(root, s) {
  let random = s.seed >>> 0;
  const next = () => {
    random = (Math.imul(random, 1103515245) + 12345) >>> 0;
    return random / 2 ** 32;
  };
  const sp = (always) => (always || !s.tight ? s.space : "");
  const word = (w) => (s.lower ? w.toLowerCase() : w);
  const literal = (v) => (typeof v === "number"
    ? (s.zeros && v >= 0 ? `00${v}` : String(v))
    : `'${v.replaceAll("'", "''")}'`);
  const write = (node, depth, needParens) => {
    const room = Limits.maxFilterDepth - depth;
    const wrap = needParens || (room > height(node) && next() < s.extraParens);
    const inner = wrap ? depth + 1 : depth;
    let text;
    if (node.and) {
      text = node.and.map((n) => write(n, inner, n.or !== undefined)).join(`${sp(true)}${word("AND")}${sp(true)}`);
    } else if (node.or) {
      text = node.or.map((n) => write(n, inner, false)).join(`${sp(true)}${word("OR")}${sp(true)}`);
    } else {
      text = `${node.key}${sp()}${node.op}${sp()}${literal(node.value)}`;
    }
    return wrap ? `(${sp()}${text}${sp()})` : text;
  };
  return write(root, 0, false);
}

/** The reference: the grammar's meaning, on a Map of the room's listed properties. */
function reference(node, listed) {
  if (node.and) {
    return node.and.every((n) => reference(n, listed));
  }
  if (node.or) {
    return node.or.some((n) => reference(n, listed));
  }
  if (!listed.has(node.key)) {
    return false;
  }
  const actual = listed.get(node.key);
  const expected = node.value;
  if (typeof actual !== typeof expected || (typeof actual !== "number" && typeof actual !== "string")) {
    return false;
  }
  switch (node.op) {
    case "=": return actual === expected;
    case "<>": case "!=": return actual !== expected;
    case ">=": return actual >= expected;
    case "<=": return actual <= expected;
    case ">": return actual > expected;
    default: return actual < expected;
  }
}

// Rooms list some keys with values near the filters' ones, of either type,
// and values no filter can write (booleans, fractions).
const room = fc.array(fc.tuple(fc.constantFrom(...KEYS), fc.oneof({ arbitrary: values, weight: 8 }, fc.boolean(), fc.double())),
  { maxLength: 24 })
  .map((entries) => new Map(entries));

/** A room listing the filter's own keys, each near one of the values the filter compares it with. */
function echoRoom(node, nudges) {
  const listed = new Map();
  let i = 0;
  const visit = (n) => {
    for (const item of n.and ?? n.or ?? []) {
      visit(item);
    }
    if (n.key !== undefined) {
      const nudge = nudges[i++ % nudges.length];
      if (nudge !== 2) {
        listed.set(n.key, typeof n.value === "number" ? Math.min(INT32_MAX, Math.max(INT32_MIN, n.value + nudge)) : n.value);
      }
    }
  };
  visit(node);
  return listed;
}

/** The listed properties as the server keeps them: a plain object, prototype names as own keys. */
const asListed = (map) => Object.fromEntries(map);

/** What a parse may return: null, or a tree of the documented node shapes. */
function assertWellFormedNode(node) {
  if (node === null) {
    return;
  }
  if (node.kind === "and" || node.kind === "or") {
    assert.ok(Array.isArray(node.items) && node.items.length >= 2);
    node.items.forEach(assertWellFormedNode);
    return;
  }
  assert.equal(node.kind, "cmp");
  assert.match(node.key, /^[A-Za-z_][A-Za-z0-9_]*$/);
  assert.ok(["=", "<>", ">=", "<=", ">", "<"].includes(node.op), node.op);
  assert.ok(typeof node.value === "string" || (Number.isInteger(node.value) && node.value >= INT32_MIN && node.value <= INT32_MAX));
}

/** Parses or refuses with FilterError; anything else fails the property. */
function parseOrRefuse(text) {
  try {
    return { node: parseFilter(text) };
  } catch (e) {
    assert.ok(e instanceof FilterError, `${e?.constructor?.name}: ${e?.message} on ${JSON.stringify(text.slice(0, 80))}`);
    assert.ok(Number.isInteger(e.position) && e.position >= 0 && e.position <= text.length, `offset ${e.position}`);
    return { error: e };
  }
}

// Text near the grammar: its tokens, glued at random.
const tokens = fc.constantFrom("(", ")", " ", "AND", "and", "OR", "oR", "C0", "C1", "__proto__", "constructor", "=", "<>", "!=",
  ">=", "<=", ">", "<", "==", "=>", "'", "''", "'x'", "0", "-1", "-", "2147483648", "1.5", "1e3", "x", "\u0000", "\u00a0", "\ud800", "😀");
const nearGrammar = fc.array(tokens, { maxLength: 40 }).map((parts) => parts.join(""));

/** Well-formed text with one to three edits: a character removed, inserted or replaced, or a slice repeated. */
const mutated = fc.tuple(tree, style, fc.array(fc.tuple(fc.nat(), fc.nat({ max: 3 }), fc.string({ minLength: 1, maxLength: 2 })), { minLength: 1, maxLength: 3 }))
  .map(([node, s, edits]) => {
    let text = print(node, s);
    for (const [at, kind, piece] of edits) {
      const i = text.length === 0 ? 0 : at % text.length;
      text = kind === 0 ? text.slice(0, i) + text.slice(i + 1)
        : kind === 1 ? text.slice(0, i) + piece + text.slice(i)
          : kind === 2 ? text.slice(0, i) + piece + text.slice(i + 1)
            : text.slice(0, i) + text.slice(i, i + 8).repeat(3) + text.slice(i);
    }
    return text;
  });

describe("lobby filter properties", () => {
  it("parses every well-formed filter and evaluates it as the reference does", () => {
    const nudges = fc.array(fc.integer({ min: -1, max: 2 }), { minLength: 1, maxLength: 8 });
    fc.assert(fc.property(tree, style, fc.array(room, { maxLength: 4 }), nudges, (node, s, rooms, nudge) => {
      const text = print(node, s);
      fc.pre(text.length <= Limits.maxFilterLength);
      const parsed = parseFilter(text);
      assertWellFormedNode(parsed);
      for (const listed of [echoRoom(node, nudge), ...rooms]) {
        assert.equal(matchesFilter(parsed, asListed(listed)), reference(node, listed), `${text} on ${JSON.stringify([...listed])}`);
      }
      assertNoPollution();
    }), params());
  });

  it("either parses any other text or refuses it with FilterError", () => {
    const anyText = fc.oneof(nearGrammar, mutated, fc.string({ maxLength: 60 }), fc.string({ unit: "binary", maxLength: 60 }));
    fc.assert(fc.property(anyText, room, (text, listed) => {
      const { node } = parseOrRefuse(text);
      if (node !== undefined) {
        assertWellFormedNode(node);
        assert.equal(typeof matchesFilter(node, asListed(listed)), "boolean");
      }
      assertNoPollution();
    }), params(2));
  });

  it("refuses texts over the limits with FilterError rather than overflowing the stack", () => {
    const cases = [
      "(".repeat(10000),
      `${"(".repeat(10000)}C0 = 1${")".repeat(10000)}`,
      "(".repeat(Limits.maxFilterLength),
      `${"(".repeat(1000)}C0 = 1${")".repeat(1000)}`,
      `${"( ".repeat(Limits.maxFilterDepth + 1)}C0 = 1${")".repeat(Limits.maxFilterDepth + 1)}`,
      `C0 = '${"x".repeat(Limits.maxFilterLength)}'`,
      `C0 = ${"9".repeat(400)}`,
      "C0 = 1 AND ".repeat(300),
    ];
    for (const text of cases) {
      assert.ok(parseOrRefuse(text).error, `${text.slice(0, 40)}... (${text.length})`);
    }
    // A filter of the full length and depth still parses.
    const deep = `${"(".repeat(Limits.maxFilterDepth)}C0 = 1${")".repeat(Limits.maxFilterDepth)}`;
    const long = `${deep}${" OR C1 = 2".repeat(Math.floor((Limits.maxFilterLength - deep.length) / 10))}`;
    assert.ok(long.length > Limits.maxFilterLength - 10);
    assert.equal(matchesFilter(parseFilter(long), { C1: 2 }), true);
  });

  it("sees only the room's own listed keys, never its prototype's", () => {
    for (const key of ["__proto__", "constructor", "toString", "hasOwnProperty", "valueOf"]) {
      for (const op of ["=", "<>", ">=", "<"]) {
        for (const value of ["0", "''", "'x'"]) {
          assert.equal(matchesFilter(parseFilter(`${key} ${op} ${value}`), {}), false, `${key} ${op} ${value}`);
        }
      }
      assert.equal(matchesFilter(parseFilter(`${key} = 'x'`), Object.fromEntries([[key, "x"]])), true, key);
    }
    assertNoPollution();
  });
});
