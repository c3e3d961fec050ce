// Checks on everything a client sends. Each reader takes the decoded
// MessagePack value and either returns a clean copy or throws a RoomError
// with InvalidOperation that names the field, so a malformed request is
// refused with a reason and never reaches the room's state.

import { ErrorCode, RoomError } from "./codes.js";
import { Limits } from "./limits.js";

export const LobbyType = Object.freeze({ Default: 0, Sql: 2, AsyncRandom: 3 });
const LOBBY_TYPES = new Set(Object.values(LobbyType));
const INT32_MIN = -2147483648;
const INT32_MAX = 2147483647;
const MAX_SAFE = BigInt(Number.MAX_SAFE_INTEGER);

function invalid(message) {
  return new RoomError(ErrorCode.InvalidOperation, message);
}

/**
 * A MessagePack map as the decoder makes it. Ext types decode to other
 * objects (dates, sets, errors, typed arrays), which are not maps.
 */
export function isPlainObject(value) {
  if (value === null || typeof value !== "object") {
    return false;
  }
  const proto = Object.getPrototypeOf(value);
  return proto === Object.prototype || proto === null;
}

/** @param {unknown} value */
export function readObject(value, field) {
  if (value === undefined || value === null) {
    return {};
  }
  if (!isPlainObject(value)) {
    throw invalid(`${field} must be a map`);
  }
  return value;
}

// Control characters (C0, DEL and C1) would garble logs and room lists.
const CONTROL = /[\u0000-\u001f\u007f-\u009f]/;

/** A bounded text without control characters. */
export function readText(value, field, { min = 0, max, fallback } = {}) {
  if ((value === undefined || value === null) && fallback !== undefined) {
    return fallback;
  }
  if (typeof value !== "string") {
    throw invalid(`${field} must be a string`);
  }
  if (value.length < min || value.length > max) {
    throw invalid(`${field} must have ${min} to ${max} characters`);
  }
  if (CONTROL.test(value)) {
    throw invalid(`${field} holds a control character`);
  }
  if (!value.isWellFormed()) {
    throw invalid(`${field} is not valid Unicode text`);
  }
  return value;
}

export function readBool(value, field, fallback) {
  if (value === undefined || value === null) {
    if (fallback === undefined) {
      throw invalid(`${field} is missing`);
    }
    return fallback;
  }
  if (typeof value !== "boolean") {
    throw invalid(`${field} must be true or false`);
  }
  return value;
}

/** A whole number in any MessagePack encoding: the decoder gives the 64-bit forms as BigInt. */
export function readInt(value, field, { min = INT32_MIN, max = INT32_MAX, fallback } = {}) {
  if ((value === undefined || value === null) && fallback !== undefined) {
    return fallback;
  }
  if (typeof value === "bigint" && value >= BigInt(min) && value <= BigInt(max)) {
    return Number(value);
  }
  if (!Number.isInteger(value) || value < min || value > max) {
    throw invalid(`${field} must be a whole number from ${min} to ${max}`);
  }
  return value;
}

/** A time-to-live in milliseconds: -1 never expires, 0 expires at once. */
export function readTtl(value, field, fallback) {
  return readInt(value, field, { min: -1, max: INT32_MAX, fallback });
}

export function readRoomName(value) {
  return readText(value, "name", { min: 1, max: Limits.maxRoomNameLength });
}

/** @returns {{name: string, type: number}} */
export function readLobby(value) {
  const lobby = readObject(value, "lobby");
  const type = readInt(lobby.type, "lobby.type", { fallback: LobbyType.Default });
  if (!LOBBY_TYPES.has(type)) {
    throw invalid(`lobby.type ${type} is not 0, 2 or 3`);
  }
  return { name: readText(lobby.name, "lobby.name", { max: Limits.maxLobbyNameLength, fallback: "" }), type };
}

function readPropertyValue(value, field) {
  if (value === null) {
    return null;
  }
  switch (typeof value) {
    case "string":
      if (value.length > Limits.maxPropertyStringLength) {
        throw invalid(`${field} is longer than ${Limits.maxPropertyStringLength} characters`);
      }
      if (!value.isWellFormed()) {
        throw invalid(`${field} is not valid Unicode text`);
      }
      return value;
    case "boolean":
      return value;
    case "bigint":  // MessagePack's 64-bit integer forms; kept only when exact as a number
      if (value < -MAX_SAFE || value > MAX_SAFE) {
        throw invalid(`${field} is an integer beyond 2^53 - 1`);
      }
      return Number(value);
    case "number":  // a float, or an integer of at most 32 bits: exact as it came
      if (!Number.isFinite(value)) {
        throw invalid(`${field} is not a finite number`);
      }
      return value;
    default:
      throw invalid(`${field} must be a string, a number, a boolean or nil`);
  }
}

export function readPropertyKey(value, field = "key") {
  return readText(value, field, { min: 1, max: Limits.maxPropertyKeyLength });
}

/**
 * A property table as a client sends it; nil values are kept, as they mean
 * "remove this key" in an update.
 * @returns {Map<string, string|number|boolean|null>}
 */
export function readProperties(value, field) {
  const table = readObject(value, field);
  const keys = Object.keys(table);
  if (keys.length > Limits.maxPropertyCount) {
    throw invalid(`${field} has more than ${Limits.maxPropertyCount} entries`);
  }
  const result = new Map();
  for (const key of keys) {
    readPropertyKey(key, `${field} key`);
    result.set(key, readPropertyValue(table[key], `${field}.${key}`));
  }
  return result;
}

/** Applies an update to a table in place; throws before any change when the result is too big. */
export function applyProperties(table, updates, maxBytes, field) {
  const next = new Map(table);
  for (const [key, value] of updates) {
    if (value === null) {
      next.delete(key);
    } else {
      next.set(key, value);
    }
  }
  if (next.size > Limits.maxPropertyCount) {
    throw invalid(`${field} would have more than ${Limits.maxPropertyCount} entries`);
  }
  if (propertiesSize(next) > maxBytes) {
    throw invalid(`${field} would be larger than ${maxBytes} bytes`);
  }
  table.clear();
  for (const [key, value] of next) {
    table.set(key, value);
  }
}

/** A size bound close to the MessagePack size of the table. */
export function propertiesSize(table) {
  let bytes = 0;
  for (const [key, value] of table) {
    bytes += Buffer.byteLength(key) + 3 + (typeof value === "string" ? Buffer.byteLength(value) + 5 : 9);
  }
  return bytes;
}

export function readNameList(value, field) {
  if (value === undefined || value === null) {
    return [];
  }
  if (!Array.isArray(value) || value.length > Limits.maxLobbyProperties) {
    throw invalid(`${field} must be a list of at most ${Limits.maxLobbyProperties} names`);
  }
  const names = value.map((name) => readPropertyKey(name, `${field} entry`));
  return [...new Set(names)];
}

/** Target actors of an event: none means every other member. */
export function readTargets(value) {
  if (value === undefined || value === null) {
    return null;
  }
  if (!Array.isArray(value) || value.length > Limits.maxTargets) {
    throw invalid(`targets must be a list of at most ${Limits.maxTargets} actor numbers`);
  }
  const actors = value.map((actor) => readInt(actor, "targets entry"));
  return actors.length === 0 ? null : new Set(actors);
}

/**
 * The identity a session opens with.
 * @returns {{appId: string, gameVersion: string, userId: string, nickName: string}} userId "" lets the server choose
 */
export function readIdentity(value) {
  const o = readObject(value, "options");
  return {
    appId: readText(o.appId, "appId", { min: 1, max: Limits.maxIdLength }),
    gameVersion: readText(o.gameVersion, "gameVersion", { min: 1, max: Limits.maxIdLength }),
    userId: readText(o.userId, "userId", { max: Limits.maxIdLength, fallback: "" }),
    nickName: readText(o.nickName, "nickName", { max: Limits.maxNickNameLength, fallback: "" }),
  };
}

/**
 * An event a member sends; targets null means every other member.
 * @returns {{code: number, data: Uint8Array, targets: Set<number>|null}}
 */
export function readEvent(value) {
  const m = readObject(value, "event");
  const code = readInt(m.code, "code", { min: 0, max: Limits.maxEventCode });
  const data = m.data;
  if (!(data instanceof Uint8Array)) {
    throw invalid("data must be binary");
  }
  if (data.byteLength > Limits.maxEventData) {
    throw invalid(`data is larger than ${Limits.maxEventData} bytes`);
  }
  return { code, data, targets: readTargets(m.targets) };
}

/**
 * A change of a room's options: the fields given replace those of `current`.
 * @param {{isOpen: boolean, isVisible: boolean, maxPlayers: number, playerTtl: number, emptyRoomTtl: number}} current
 */
export function readRoomOptionsUpdate(value, current) {
  const m = readObject(value, "setRoomOptions");
  return {
    isOpen: readBool(m.isOpen, "isOpen", current.isOpen),
    isVisible: readBool(m.isVisible, "isVisible", current.isVisible),
    maxPlayers: readInt(m.maxPlayers, "maxPlayers", { min: 0, max: Limits.maxPlayers, fallback: current.maxPlayers }),
    playerTtl: readTtl(m.playerTtl, "playerTtl", current.playerTtl),
    emptyRoomTtl: readTtl(m.emptyRoomTtl, "emptyRoomTtl", current.emptyRoomTtl),
  };
}

/**
 * Room options at creation. MaxPlayers 0 means no limit.
 * @returns {{isOpen: boolean, isVisible: boolean, maxPlayers: number, playerTtl: number,
 *   emptyRoomTtl: number, publishUserId: boolean, properties: Map, lobbyProperties: string[]}}
 */
export function readRoomOptions(value) {
  const options = readObject(value, "options");
  const properties = readProperties(options.properties, "options.properties");
  for (const [key, entry] of properties) {
    if (entry === null) {
      properties.delete(key);
    }
  }
  applyProperties(new Map(), properties, Limits.maxRoomPropertiesBytes, "options.properties");
  return {
    isOpen: readBool(options.isOpen, "options.isOpen", true),
    isVisible: readBool(options.isVisible, "options.isVisible", true),
    maxPlayers: readInt(options.maxPlayers, "options.maxPlayers", { min: 0, max: Limits.maxPlayers, fallback: 0 }),
    playerTtl: readTtl(options.playerTtl, "options.playerTtl", 0),
    emptyRoomTtl: readTtl(options.emptyRoomTtl, "options.emptyRoomTtl", 0),
    publishUserId: readBool(options.publishUserId, "options.publishUserId", false),
    properties,
    lobbyProperties: readNameList(options.lobbyProperties, "options.lobbyProperties"),
  };
}

/**
 * A player report: who reports whom, in which room, the game's multiplayer
 * version and the client's time (seconds since 1970, any finite number).
 * @returns {{reporterUserId: string, reportedUserId: string, roomName: string, version: string, time: number}}
 */
export function readReport(value) {
  const report = readObject(value, "report");
  const time = typeof report.time === "bigint" ? Number(report.time) : report.time;
  if (typeof time !== "number" || !Number.isFinite(time)) {
    throw invalid("time must be a finite number");
  }
  return {
    reporterUserId: readText(report.reporterUserId, "reporterUserId", { min: 1, max: Limits.maxIdLength }),
    reportedUserId: readText(report.reportedUserId, "reportedUserId", { min: 1, max: Limits.maxIdLength }),
    roomName: readText(report.roomName, "roomName", { min: 1, max: Limits.maxRoomNameLength }),
    version: readText(report.version, "version", { max: 16 }),
    time,
  };
}
