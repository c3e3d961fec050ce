// The checks on what clients send, under random payloads: every reader
// accepts exactly what PROTOCOL.md allows (a reference written here from the
// document decides), returns the clean value the document describes, refuses
// everything else with an InvalidOperation RoomError and never throws
// anything else; an accepted message stays accepted, unchanged, after a trip
// through the MessagePack encoding of the wire.

import assert from "node:assert/strict";
import { describe, it } from "node:test";

import { Packr, unpack } from "msgpackr";

import { ErrorCode, RoomError } from "../src/codes.js";
import { Limits } from "../src/limits.js";
import { excerpt } from "../src/log.js";
import {
  propertiesSize,
  readEvent,
  readIdentity,
  readLobby,
  readNameList,
  readProperties,
  readRoomName,
  readRoomOptions,
  readRoomOptionsUpdate,
  readTargets,
} from "../src/validate.js";
import { assertNoPollution, fc, params } from "./support/property.js";

const INT32_MIN = -2147483648;
const INT32_MAX = 2147483647;

// What a client writes (any MessagePack library) and what the server writes.
const clientPackr = new Packr({ useRecords: false, variableMapSize: true });
const serverPackr = new Packr({ useRecords: false });

// ---- the reference, from PROTOCOL.md ----

const refused = { ok: false };
const accept = (value) => ({ ok: true, value });
const absent = (v) => v === undefined || v === null;
const isMap = (v) => v !== null && typeof v === "object" && [Object.prototype, null].includes(Object.getPrototypeOf(v));

/** Text (UTF-8 on the wire: no lone surrogates) of min to max characters, no control characters; absent gives the fallback. */
function refText(v, min, max, fallback) {
  if (absent(v) && fallback !== undefined) {
    return accept(fallback);
  }
  return typeof v === "string" && v.length >= min && v.length <= max && !/\p{Cc}/u.test(v) && v.isWellFormed() ? accept(v) : refused;
}

/** A whole number in range, in any MessagePack encoding: 64-bit forms arrive as BigInt. */
function refInt(v, min, max, fallback) {
  if (absent(v) && fallback !== undefined) {
    return accept(fallback);
  }
  const n = typeof v === "bigint" ? Number(v) : v;
  return (typeof v === "bigint" || Number.isInteger(v)) && n >= min && n <= max ? accept(n) : refused;
}

function refBool(v, fallback) {
  return absent(v) ? accept(fallback) : typeof v === "boolean" ? accept(v) : refused;
}

/** A string of up to 16384 characters, an integer of up to 2^53 - 1, a float, a boolean, or nil. */
function refPropertyValue(v) {
  if (v === null || typeof v === "boolean") {
    return accept(v);
  }
  if (typeof v === "string") {
    return v.length <= Limits.maxPropertyStringLength && v.isWellFormed() ? accept(v) : refused;
  }
  if (typeof v === "bigint") {
    return v >= -(2n ** 53n - 1n) && v <= 2n ** 53n - 1n ? accept(Number(v)) : refused;
  }
  return typeof v === "number" && Number.isFinite(v) ? accept(v) : refused;
}

/** A property table: a map of at most 64 entries, keys 1 to 64 characters. */
function refProperties(v) {
  if (absent(v)) {
    return accept(new Map());
  }
  if (!isMap(v) || Object.keys(v).length > Limits.maxPropertyCount) {
    return refused;
  }
  const table = new Map();
  for (const [key, value] of Object.entries(v)) {
    const k = refText(key, 1, Limits.maxPropertyKeyLength);
    const entry = refPropertyValue(value);
    if (!k.ok || !entry.ok) {
      return refused;
    }
    table.set(key, entry.value);
  }
  return accept(table);
}

function refLobby(v) {
  if (!absent(v) && !isMap(v)) {
    return refused;
  }
  const type = refInt(v?.type, INT32_MIN, INT32_MAX, 0);
  const name = refText(v?.name, 0, Limits.maxLobbyNameLength, "");
  return type.ok && [0, 2, 3].includes(type.value) && name.ok ? accept({ name: name.value, type: type.value }) : refused;
}

function refNameList(v) {
  if (absent(v)) {
    return accept([]);
  }
  if (!Array.isArray(v) || v.length > Limits.maxLobbyProperties || !v.every((name) => refText(name, 1, Limits.maxPropertyKeyLength).ok)) {
    return refused;
  }
  return accept([...new Set(v)]);
}

function refTargets(v) {
  if (absent(v)) {
    return accept(null);
  }
  if (!Array.isArray(v) || v.length > Limits.maxTargets) {
    return refused;
  }
  const actors = v.map((actor) => refInt(actor, INT32_MIN, INT32_MAX));
  return actors.every((a) => a.ok) ? accept(actors.length === 0 ? null : new Set(actors.map((a) => a.value))) : refused;
}

function refEvent(v) {
  if (!absent(v) && !isMap(v)) {
    return refused;
  }
  const code = refInt(v?.code, 0, Limits.maxEventCode);
  const data = v?.data;
  const targets = refTargets(v?.targets);
  return code.ok && data instanceof Uint8Array && data.byteLength <= Limits.maxEventData && targets.ok
    ? accept({ code: code.value, data, targets: targets.value })
    : refused;
}

function refIdentity(v) {
  if (!absent(v) && !isMap(v)) {
    return refused;
  }
  const fields = {
    appId: refText(v?.appId, 1, Limits.maxIdLength),
    gameVersion: refText(v?.gameVersion, 1, Limits.maxIdLength),
    userId: refText(v?.userId, 0, Limits.maxIdLength, ""),
    nickName: refText(v?.nickName, 0, Limits.maxNickNameLength, ""),
  };
  return collect(fields);
}

/** CreateOptions; nil properties are dropped, and the table must fit 64 KiB. */
function refRoomOptions(v) {
  if (!absent(v) && !isMap(v)) {
    return refused;
  }
  const properties = refProperties(v?.properties);
  if (properties.ok) {
    for (const [key, value] of properties.value) {
      if (value === null) {
        properties.value.delete(key);
      }
    }
    if (propertiesSize(properties.value) > Limits.maxRoomPropertiesBytes) {
      return refused;
    }
  }
  return collect({
    isOpen: refBool(v?.isOpen, true),
    isVisible: refBool(v?.isVisible, true),
    maxPlayers: refInt(v?.maxPlayers, 0, Limits.maxPlayers, 0),
    playerTtl: refInt(v?.playerTtl, -1, INT32_MAX, 0),
    emptyRoomTtl: refInt(v?.emptyRoomTtl, -1, INT32_MAX, 0),
    publishUserId: refBool(v?.publishUserId, false),
    properties,
    lobbyProperties: refNameList(v?.lobbyProperties),
  });
}

function refRoomOptionsUpdate(v, current) {
  if (!absent(v) && !isMap(v)) {
    return refused;
  }
  return collect({
    isOpen: refBool(v?.isOpen, current.isOpen),
    isVisible: refBool(v?.isVisible, current.isVisible),
    maxPlayers: refInt(v?.maxPlayers, 0, Limits.maxPlayers, current.maxPlayers),
    playerTtl: refInt(v?.playerTtl, -1, INT32_MAX, current.playerTtl),
    emptyRoomTtl: refInt(v?.emptyRoomTtl, -1, INT32_MAX, current.emptyRoomTtl),
  });
}

function collect(fields) {
  const entries = Object.entries(fields);
  return entries.every(([, f]) => f.ok) ? accept(Object.fromEntries(entries.map(([k, f]) => [k, f.value]))) : refused;
}

// ---- random payloads ----

const texts = fc.oneof(
  { arbitrary: fc.string({ maxLength: 10 }), weight: 4 },
  fc.string({ unit: "binary", maxLength: 10 }),
  fc.constantFrom("", "a", "C0", "__proto__", "constructor", "prototype", "toString", "a\nb", "\u0000", "\u001f", "\u007f", "\u0085",
    "\u009f", "\u00a0", "\u2028", "😀", "\ud800", "x".repeat(64), "x".repeat(65), "x".repeat(128), "x".repeat(129),
    "x".repeat(Limits.maxPropertyStringLength), "x".repeat(Limits.maxPropertyStringLength + 1), "\u0085".repeat(40000)),
);
const numbers = fc.oneof(
  fc.integer({ min: -300, max: 300 }),
  fc.integer(),
  fc.double(),
  fc.constantFrom(-0, NaN, Infinity, -Infinity, INT32_MIN, INT32_MAX, INT32_MIN - 1, INT32_MAX + 1, 2 ** 53 - 1, 2 ** 53, -(2 ** 53),
    1e16, 1e300, Number.MAX_VALUE, Number.MIN_VALUE, 0.5),
);
// MessagePack integers end at 64 bits.
const bigints = fc.oneof(fc.bigInt({ min: -(2n ** 63n), max: 2n ** 64n - 1n }), fc.bigInt({ min: -300n, max: 300n }),
  fc.constantFrom(2n ** 53n - 1n, 2n ** 53n, -(2n ** 53n - 1n), -(2n ** 53n), 2n ** 63n - 1n, 2n ** 64n - 1n));
const big = Buffer.alloc(Limits.maxEventData + 1);
const binaries = fc.oneof(fc.uint8Array({ maxLength: 8 }).map((a) => Buffer.from(a)), fc.uint8Array({ maxLength: 8 }),
  fc.constantFrom(big, big.subarray(0, Limits.maxEventData), Buffer.alloc(0)));
// Values a MessagePack decoder makes of ext types, and objects no decoder makes but a reader must not trust.
const exotic = fc.constantFrom(new Date(0), new Date(NaN), new Set([1]), new Map([["a", 1]]), new Error("e"), /x/, new Int8Array(2),
  new Uint8ClampedArray(2), new Float64Array(1), new ArrayBuffer(2), new DataView(new ArrayBuffer(2)), Object.create({ inherited: 1 }),
  Object.assign(Object.create(null), { a: 1 }));
const scalars = fc.oneof(fc.constantFrom(null, undefined, true, false), numbers, bigints, texts, binaries);
const keys = fc.oneof({ arbitrary: fc.constantFrom("a", "C0", "C1", "S", "__proto__", "constructor", "prototype", "toString", "valueOf",
  "hasOwnProperty", "isOpen", "code", "data", "properties"), weight: 3 }, texts);

/** Objects built with own keys only: a "__proto__" entry stays an entry, as JSON.parse makes it. */
const entriesToObject = (entries) => Object.fromEntries(entries);
const junk = fc.letrec((tie) => ({
  any: fc.oneof({ depthSize: "small" }, { arbitrary: scalars, weight: 4 }, exotic, tie("list"), tie("map")),
  list: fc.array(tie("any"), { maxLength: 4 }),
  map: fc.array(fc.tuple(keys, tie("any")), { maxLength: 4 }).map(entriesToObject),
})).any;

/** Mostly a value of the field's own kind, sometimes anything; absent when the record leaves it out. */
const or = (valid, weight = 6) => fc.oneof({ arbitrary: valid, weight }, junk);
const ints = (min, max) => fc.oneof(fc.integer({ min, max }), fc.bigInt({ min: BigInt(min), max: BigInt(max) }), fc.constantFrom(min - 1, max + 1));
const names = fc.oneof({ arbitrary: fc.string({ minLength: 1, maxLength: 8 }), weight: 3 }, texts);
const propertyValues = fc.oneof(scalars, fc.constantFrom(null, "x".repeat(Limits.maxPropertyStringLength)));
const many = (count) => Object.fromEntries(Array.from({ length: count }, (_, i) => [`k${i}`, i]));
const tables = fc.oneof(
  { arbitrary: fc.array(fc.tuple(fc.oneof(names, keys), or(propertyValues, 6)), { maxLength: 5 }).map(entriesToObject), weight: 6 },
  fc.constantFrom(many(Limits.maxPropertyCount), many(Limits.maxPropertyCount + 1)),
  junk,
);
const counting = (count, make) => Array.from({ length: count }, (_, i) => make(i));
const nameLists = or(fc.oneof({ arbitrary: fc.array(or(names, 8), { maxLength: 4 }), weight: 6 },
  fc.constantFrom(...[Limits.maxLobbyProperties, Limits.maxLobbyProperties + 1].map((n) => counting(n, (i) => `n${i}`)))));
const targetLists = or(fc.oneof({ arbitrary: fc.array(or(ints(INT32_MIN, INT32_MAX), 8), { maxLength: 4 }), weight: 6 },
  fc.constantFrom(...[Limits.maxTargets, Limits.maxTargets + 1].map((n) => counting(n, (i) => i)))));
const withExtras = (record) => fc.tuple(record, fc.array(fc.tuple(keys, junk), { maxLength: 2 }))
  .map(([fields, extras]) => entriesToObject([...extras, ...Object.entries(fields)]));
const payload = (record) => fc.oneof({ arbitrary: withExtras(record), weight: 8 }, junk);

const lobbies = payload(fc.record({ name: or(texts), type: or(fc.constantFrom(0, 2, 3, 1, 2n)) }, { requiredKeys: [] }));
const events = payload(fc.record({ code: or(ints(0, Limits.maxEventCode)), data: or(binaries, 6), targets: targetLists }, { requiredKeys: [] }));
const identities = payload(fc.record({ appId: or(names), gameVersion: or(names), userId: or(texts), nickName: or(texts) }, { requiredKeys: [] }));
const optionFields = {
  isOpen: or(fc.boolean()),
  isVisible: or(fc.boolean()),
  maxPlayers: or(ints(0, Limits.maxPlayers)),
  playerTtl: or(ints(-1, INT32_MAX)),
  emptyRoomTtl: or(ints(-1, INT32_MAX)),
};
const roomOptions = payload(fc.record({ ...optionFields, publishUserId: or(fc.boolean()), properties: tables, lobbyProperties: nameLists },
  { requiredKeys: [] }));
const optionUpdates = payload(fc.record(optionFields, { requiredKeys: [] }));
const current = fc.record({ isOpen: fc.boolean(), isVisible: fc.boolean(), maxPlayers: fc.integer({ min: 0, max: 255 }),
  playerTtl: fc.integer({ min: -1, max: 60000 }), emptyRoomTtl: fc.integer({ min: -1, max: 60000 }) });

// ---- the comparison ----

/** -0 travels as 0 and binary as a Buffer; everything else must match exactly. */
function normalise(v) {
  if (Object.is(v, -0)) {
    return 0;
  }
  if (v instanceof Uint8Array) {
    return Buffer.from(v);
  }
  if (v instanceof Map) {
    return new Map([...v].map(([k, x]) => [k, normalise(x)]));
  }
  if (v instanceof Set) {
    return new Set([...v].map(normalise));
  }
  if (Array.isArray(v)) {
    return v.map(normalise);
  }
  if (isMap(v)) {
    return Object.fromEntries(Object.entries(v).map(([k, x]) => [k, normalise(x)]));
  }
  return v;
}

/** The decoder renames a "__proto__" map key to "__proto_": no such key ever arrives from the wire. */
function asDecoded(v) {
  if (Array.isArray(v)) {
    return v.map(asDecoded);
  }
  if (isMap(v)) {
    return Object.fromEntries(Object.entries(v).map(([k, x]) => [k === "__proto__" ? "__proto_" : k, asDecoded(x)]));
  }
  return v;
}

function run(reader, input) {
  try {
    return accept(reader(input));
  } catch (e) {
    assert.ok(e instanceof RoomError, `threw ${e?.constructor?.name}: ${e?.message}`);
    assert.equal(e.code, ErrorCode.InvalidOperation);
    assert.equal(typeof e.message, "string");
    assert.ok(e.message.length < 200, e.message.slice(0, 200));
    return refused;
  }
}

const describeInput = (input) => {
  try {
    return JSON.stringify(input, (k, v) => (typeof v === "bigint" ? `${v}n` : typeof v === "string" && v.length > 40 ? `${v.slice(0, 20)}...(${v.length})` : v))?.slice(0, 300);
  } catch {
    return String(input);
  }
};

/**
 * The reader agrees with the reference on input; an accepted input also
 * survives a client's MessagePack encoding and the server's decoding.
 */
function check(reader, ref, input) {
  const got = run(reader, input);
  const want = ref(input);
  if (got.ok !== want.ok) {
    assert.fail(`${want.ok ? "refused" : "accepted"} ${describeInput(input)}`);
  }
  if (got.ok) {
    assert.deepStrictEqual(normalise(got.value), normalise(want.value));
    const again = run(reader, unpack(clientPackr.pack(input)));
    if (!again.ok) {
      assert.fail(`refused after a round trip: ${describeInput(input)}`);
    }
    assert.deepStrictEqual(normalise(again.value), normalise(run(reader, asDecoded(input)).value));
  }
  assertNoPollution();
  return got;
}

const readers = [
  ["room names", readRoomName, (v) => refText(v, 1, Limits.maxRoomNameLength), or(names)],
  ["lobbies", readLobby, refLobby, lobbies],
  ["lobby-listed names", (v) => readNameList(v, "names"), refNameList, nameLists],
  ["event targets", readTargets, refTargets, targetLists],
  ["events", readEvent, refEvent, events],
  ["session identities", readIdentity, refIdentity, identities],
  ["room options at creation", readRoomOptions, refRoomOptions, roomOptions],
];

describe("message validation properties", () => {
  for (const [what, reader, ref, inputs] of readers) {
    it(`accepts exactly the ${what} the protocol allows`, () => {
      fc.assert(fc.property(inputs, (input) => {
        check(reader, ref, input);
      }), params());
    });
  }

  it("accepts exactly the property tables the protocol allows, and what the server relays reads back the same", () => {
    fc.assert(fc.property(tables, (input) => {
      const got = check((v) => readProperties(v, "properties"), refProperties, input);
      if (got.ok) {
        // The server relays a table as a map (changedProperties, the room's properties).
        const sent = Object.fromEntries(got.value);
        const relayed = unpack(serverPackr.pack(sent));
        assert.deepStrictEqual(normalise(readProperties(relayed, "properties")), normalise(readProperties(asDecoded(sent), "properties")));
      }
    }), params());
  });

  it("accepts exactly the option changes the protocol allows, keeping the options not given", () => {
    fc.assert(fc.property(optionUpdates, current, (input, now) => {
      check((v) => readRoomOptionsUpdate(v, now), (v) => refRoomOptionsUpdate(v, now), input);
    }), params());
  });
});

describe("message validation faults found by the properties", () => {
  const refusedBy = (reader, input) => !run(reader, input).ok;
  const ok = (reader, input) => run(reader, input).value;

  it("takes only MessagePack maps as maps, never what ext types decode to", () => {
    // A date, set or error used to pass as an empty map: a room created with defaults.
    for (const input of [new Date(0), new Set([1]), new Map([["isOpen", false]]), new Error("e"), /x/, new Int8Array(1), new ArrayBuffer(1)]) {
      assert.ok(refusedBy(readRoomOptions, input), input.constructor.name);
      assert.ok(refusedBy((v) => readProperties(v, "properties"), input), input.constructor.name);
      assert.ok(refusedBy(readEvent, input), input.constructor.name);
    }
    assert.deepEqual(ok((v) => readProperties(v, "properties"), Object.assign(Object.create(null), { a: 1 })), new Map([["a", 1]]));
  });

  it("reads whole numbers in their 64-bit encodings too", () => {
    // The decoder gives int 64 and uint 64 as BigInt; they used to be refused.
    const data = Buffer.from("hi");
    assert.deepEqual(ok(readEvent, { code: 5n, data, targets: [2n, 3] }), { code: 5, data, targets: new Set([2, 3]) });
    assert.equal(ok(readLobby, { type: 2n }).type, 2);
    assert.equal(ok((v) => readRoomOptionsUpdate(v, { isOpen: true, isVisible: true, maxPlayers: 0, playerTtl: 0, emptyRoomTtl: 0 }), { maxPlayers: 4n }).maxPlayers, 4);
    assert.ok(refusedBy(readEvent, { code: 201n, data }));
    assert.ok(refusedBy(readTargets, [2n ** 63n]));
  });

  it("keeps every finite float in a property table, and integers only while exact", () => {
    // Whole floats beyond 2^53 used to be refused as "not a representable number".
    const table = (value) => run((v) => readProperties(v, "p"), { k: value });
    assert.deepEqual(table(1e16).value, new Map([["k", 1e16]]));
    assert.deepEqual(table(-Number.MAX_VALUE).value, new Map([["k", -Number.MAX_VALUE]]));
    assert.deepEqual(table(2n ** 53n - 1n).value, new Map([["k", 2 ** 53 - 1]]));
    for (const bad of [2n ** 53n, -(2n ** 53n), NaN, Infinity]) {
      assert.equal(table(bad).ok, false, String(bad));
    }
  });

  it("refuses C1 control characters and lone surrogates in texts", () => {
    // U+0085 is a line break to some log readers; a lone surrogate (JSON's "\ud800" in the
    // session request) made the room-name key's encodeURIComponent throw: an internal error.
    const identity = { appId: "vesko", gameVersion: "4" };
    assert.equal(ok(readIdentity, { ...identity, nickName: "Ann \u00e9\u00a0😀" }).nickName, "Ann \u00e9\u00a0😀");
    for (const text of ["a\u0085b", "\u009f", "\ud800", "a\udfffb"]) {
      assert.ok(refusedBy(readIdentity, { ...identity, nickName: text }), JSON.stringify(text));
      assert.ok(refusedBy(readIdentity, { ...identity, appId: text }), JSON.stringify(text));
      assert.ok(refusedBy(readRoomName, text), JSON.stringify(text));
      assert.ok(refusedBy((v) => readProperties(v, "p"), { k: text.replace(/[\u0080-\u009f]/, "\ud800") }), JSON.stringify(text));
    }
  });
});

describe("outside text on the log", () => {
  it("is a bounded excerpt on one line, whatever a client sends as a message type", () => {
    // An unknown type used to be logged (and echoed) whole: a megabyte, or a forged log line.
    const types = fc.oneof(texts, fc.string({ unit: "binary", maxLength: 200 }), numbers, fc.constant("x\n2030-01-01T00:00:00.000Z INFO [room] forged"));
    fc.assert(fc.property(types, (type) => {
      const line = excerpt(type);
      assert.ok(line.length <= 64 * 6 + 40, `${line.length}`);
      assert.doesNotMatch(line, /[\u0000-\u001f\u007f-\u009f\u2028\u2029]/);
      if (typeof type === "string" && type.length <= 64 && !/[\u0000-\u001f\u007f-\u009f\u2028\u2029]/.test(type)) {
        assert.equal(line, type);
      }
    }), params());
    assert.equal(excerpt("a\nb"), "a\\u000ab");
    assert.equal(excerpt("y".repeat(100000)), `${"y".repeat(64)}... (100000 characters)`);
  });
});
