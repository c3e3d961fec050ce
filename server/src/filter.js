// The SQL-like condition a random join or a room list applies to the
// lobby-listed properties of each room. Grammar (keywords in any case):
//
//   filter     := <empty> | or
//   or         := and ( "OR" and )*
//   and        := primary ( "AND" primary )*
//   primary    := "(" or ")" | comparison
//   comparison := key op value
//   key        := [A-Za-z_][A-Za-z0-9_]*
//   op         := "=" | "<>" | "!=" | ">=" | "<=" | ">" | "<"
//   value      := int32 ("-"? digits) | "'" characters "'" ("''" is a quote)
//
// A comparison whose key the room does not list, or whose types differ, is
// false. Parsing never throws anything but FilterError.

import { Limits } from "./limits.js";

export class FilterError extends Error {
  /**
   * @param {string} message
   * @param {number} position offset in the filter text
   */
  constructor(message, position) {
    super(`${message} at offset ${position}`);
    this.position = position;
  }
}

const INT32_MIN = -2147483648;
const INT32_MAX = 2147483647;
const OPERATORS = ["<>", "!=", ">=", "<=", "=", ">", "<"];

/**
 * @typedef {{kind: "or"|"and", items: Node[]}
 *   | {kind: "cmp", key: string, op: string, value: number|string}} Node
 */

class Parser {
  /** @param {string} text */
  constructor(text) {
    this.text = text;
    this.pos = 0;
    this.depth = 0;
  }

  skipSpace() {
    while (this.pos < this.text.length && /\s/.test(this.text[this.pos])) {
      this.pos++;
    }
  }

  atEnd() {
    this.skipSpace();
    return this.pos >= this.text.length;
  }

  /** Consumes a keyword when it stands next, followed by a non-word character. */
  keyword(word) {
    this.skipSpace();
    const slice = this.text.substr(this.pos, word.length);
    const after = this.text[this.pos + word.length];
    if (slice.toUpperCase() === word && (after === undefined || !/[A-Za-z0-9_]/.test(after))) {
      this.pos += word.length;
      return true;
    }
    return false;
  }

  /** @returns {Node} */
  parseOr() {
    const items = [this.parseAnd()];
    while (this.keyword("OR")) {
      items.push(this.parseAnd());
    }
    return items.length === 1 ? items[0] : { kind: "or", items };
  }

  /** @returns {Node} */
  parseAnd() {
    const items = [this.parsePrimary()];
    while (this.keyword("AND")) {
      items.push(this.parsePrimary());
    }
    return items.length === 1 ? items[0] : { kind: "and", items };
  }

  /** @returns {Node} */
  parsePrimary() {
    this.skipSpace();
    if (this.text[this.pos] === "(") {
      const open = this.pos;
      this.pos++;
      if (++this.depth > Limits.maxFilterDepth) {
        throw new FilterError(`parentheses nested deeper than ${Limits.maxFilterDepth}`, open);
      }
      this.skipSpace();
      if (this.text[this.pos] === ")") {
        throw new FilterError("empty parentheses", open);
      }
      const inner = this.parseOr();
      this.skipSpace();
      if (this.text[this.pos] !== ")") {
        throw new FilterError("expected ')'", this.pos);
      }
      this.pos++;
      this.depth--;
      return inner;
    }
    return this.parseComparison();
  }

  /** @returns {Node} */
  parseComparison() {
    this.skipSpace();
    const start = this.pos;
    const key = /^[A-Za-z_][A-Za-z0-9_]*/.exec(this.text.slice(this.pos));
    if (!key) {
      throw new FilterError("expected a property name", start);
    }
    const upper = key[0].toUpperCase();
    if (upper === "AND" || upper === "OR") {
      throw new FilterError(`expected a property name, found ${key[0]}`, start);
    }
    this.pos += key[0].length;
    this.skipSpace();
    const op = OPERATORS.find((candidate) => this.text.startsWith(candidate, this.pos));
    if (!op) {
      throw new FilterError("expected a comparison operator", this.pos);
    }
    this.pos += op.length;
    return { kind: "cmp", key: key[0], op: op === "!=" ? "<>" : op, value: this.parseValue() };
  }

  /** @returns {number|string} */
  parseValue() {
    this.skipSpace();
    const start = this.pos;
    if (this.text[this.pos] === "'") {
      let value = "";
      this.pos++;
      for (;;) {
        if (this.pos >= this.text.length) {
          throw new FilterError("unterminated string", start);
        }
        const c = this.text[this.pos++];
        if (c === "'") {
          if (this.text[this.pos] !== "'") {
            return value;
          }
          this.pos++;
        }
        value += c;
      }
    }
    const digits = /^-?[0-9]+/.exec(this.text.slice(this.pos));
    const next = digits ? this.text[this.pos + digits[0].length] : undefined;
    if (!digits || (next !== undefined && /[A-Za-z0-9_.]/.test(next))) {
      throw new FilterError("expected a whole number or a quoted string", start);
    }
    const value = Number(digits[0]);
    if (value < INT32_MIN || value > INT32_MAX) {
      throw new FilterError("number outside the 32-bit range", start);
    }
    this.pos += digits[0].length;
    return value;
  }
}

/**
 * @param {string} text
 * @returns {Node|null} null for an empty filter, which matches every room
 */
export function parseFilter(text) {
  if (typeof text !== "string") {
    throw new FilterError("the filter is not a string", 0);
  }
  if (text.length > Limits.maxFilterLength) {
    throw new FilterError(`longer than ${Limits.maxFilterLength} characters`, Limits.maxFilterLength);
  }
  const parser = new Parser(text);
  if (parser.atEnd()) {
    return null;
  }
  const node = parser.parseOr();
  if (!parser.atEnd()) {
    throw new FilterError("unexpected text", parser.pos);
  }
  return node;
}

function compare(actual, op, expected) {
  const bothNumbers = typeof actual === "number" && typeof expected === "number";
  const bothStrings = typeof actual === "string" && typeof expected === "string";
  if (!bothNumbers && !bothStrings) {
    return false;
  }
  switch (op) {
    case "=":
      return actual === expected;
    case "<>":
      return actual !== expected;
    case ">=":
      return actual >= expected;
    case "<=":
      return actual <= expected;
    case ">":
      return actual > expected;
    default:
      return actual < expected;
  }
}

/**
 * @param {Node|null} node
 * @param {Record<string, unknown>} listed the room's lobby-listed properties
 */
export function matchesFilter(node, listed) {
  if (node === null) {
    return true;
  }
  switch (node.kind) {
    case "or":
      return node.items.some((item) => matchesFilter(item, listed));
    case "and":
      return node.items.every((item) => matchesFilter(item, listed));
    default:
      return Object.hasOwn(listed, node.key) && compare(listed[node.key], node.op, node.value);
  }
}
