// The lobby filter grammar on its own: what matches, what binds tighter,
// and every malformed text failing with FilterError rather than anything else.

import assert from "node:assert/strict";
import { describe, it } from "node:test";

import { FilterError, matchesFilter, parseFilter } from "../src/filter.js";

const room = { C0: 0, C1: 2, C2: 0, C3: 6, C4: 0, S: "a'b" };

describe("lobby filter", () => {
  it("matches the filters the game builds", () => {
    const cases = [
      ["C1 >= 0 AND C0 >= 0 AND C2 >= 0 AND C3 >= 0", true],
      ["(C1 = 0 OR C1 = 2) AND C0 >= 0 AND C2 >= 0 AND (C3 = 6)", true],
      ["(C1 = 0 OR C1 = 1) AND C0 >= 0 AND C2 >= 0 AND (C3 = 6)", false],
      ["(C1 = 2) AND (C3 = 5)", false],
    ];
    for (const [text, expected] of cases) {
      assert.equal(matchesFilter(parseFilter(text), room), expected, text);
    }
  });

  it("binds AND tighter than OR, and parentheses override it", () => {
    const cases = [
      ["C0 = 0 OR C1 = 1 AND C2 = 1", { C0: 0, C1: 0, C2: 0 }, true],
      ["C0 = 0 OR C1 = 1 AND C2 = 1", { C0: 1, C1: 1, C2: 0 }, false],
      ["C1 = 1 AND C2 = 1 OR C0 = 0", { C0: 0, C1: 0, C2: 0 }, true],
      ["(C0 = 0 OR C1 = 1) AND C2 = 1", { C0: 0, C1: 0, C2: 0 }, false],
      ["(C0 = 0 OR C1 = 1) AND C2 = 1", { C0: 5, C1: 1, C2: 1 }, true],
      ["((C0 = 0)) and (C1 = 0 or C2 = 0)", { C0: 0, C1: 1, C2: 0 }, true],
    ];
    for (const [text, listed, expected] of cases) {
      assert.equal(matchesFilter(parseFilter(text), listed), expected, `${text} on ${JSON.stringify(listed)}`);
    }
  });

  it("makes a clause on a missing key or of another type false", () => {
    const cases = [
      ["C9 = 1", false],
      ["C9 >= 0", false],
      ["C9 <> 1", false],
      ["C9 = 1 OR C0 = 0", true],
      ["C9 = 1 AND C0 = 0", false],
      ["C0 = '0'", false],
      ["S = 'a''b'", true],
      ["S <> 'x' AND S != 'y'", true],
      ["C3 > 5 AND C3 < 7 AND C3 <= 6 AND C3 >= 6", true],
    ];
    for (const [text, expected] of cases) {
      assert.equal(matchesFilter(parseFilter(text), room), expected, text);
    }
  });

  it("takes 32-bit values, -1 included, and nothing outside them", () => {
    assert.equal(matchesFilter(parseFilter("C1 = -1"), { C1: -1 }), true);
    assert.equal(matchesFilter(parseFilter("C1 = 2147483647"), { C1: 2147483647 }), true);
    assert.equal(matchesFilter(parseFilter("C1 = -2147483648"), { C1: -2147483648 }), true);
    assert.throws(() => parseFilter("C1 = 2147483648"), FilterError);
    assert.throws(() => parseFilter("C1 = -2147483649"), FilterError);
  });

  it("matches every room with an empty filter", () => {
    for (const text of ["", "   "]) {
      assert.equal(parseFilter(text), null);
      assert.equal(matchesFilter(parseFilter(text), {}), true);
    }
  });

  it("refuses malformed text with a FilterError", () => {
    const bad = [
      "()",
      "C1 >= 0 AND () AND C2 >= 0",
      "( )",
      "C0 =",
      "C0 1",
      "= 1",
      "C0 = 1 AND",
      "AND C0 = 1",
      "C0 = 1 OR OR C1 = 1",
      "(C0 = 1",
      "C0 = 1)",
      "C0 = 1.5",
      "C0 = 1x",
      "C0 = 'open",
      "C0 == 1",
      "C0 = 1 C1 = 2",
      "AND = 1",
      `${"(".repeat(17)}C0 = 1${")".repeat(17)}`,
      `C0 = 1${" OR C0 = 1".repeat(205)}`,
    ];
    for (const text of bad) {
      assert.throws(() => parseFilter(text), FilterError, text.slice(0, 60));
    }
    assert.throws(() => parseFilter(42), FilterError);
    // Sixteen levels and the full length are still fine.
    assert.doesNotThrow(() => parseFilter(`${"(".repeat(16)}C0 = 1${")".repeat(16)}`));
    assert.doesNotThrow(() => parseFilter(`C0 = 1${" OR C0 = 1".repeat(204)}`));
  });
});
