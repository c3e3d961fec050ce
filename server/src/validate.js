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

function invalid(message) {
  return new RoomError(ErrorCode.InvalidOperation, message);
}

export function isPlainObject(value) {
  return value !== null && typeof value === "object" && !Array.isArray(value) && !(value instanceof Uint8Array);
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

// Control characters would garble logs and room lists.
const CONTROL = /[\u0000-\u001f\u007f]/;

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

export function readInt(value, field, { min = INT32_MIN, max = INT32_MAX, fallback } = {}) {
  if ((value === undefined || value === null) && fallback !== undefined) {
    return fallback;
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
      return value;
    case "boolean":
      return value;
    case "bigint":  // MessagePack's 64-bit integer forms; kept only when exact as a number
      return readPropertyValue(Number(value), field);
    case "number":
      if (!Number.isFinite(value) || (Number.isInteger(value) && !Number.isSafeInteger(value))) {
        throw invalid(`${field} is not a representable number`);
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
  for (const actor of value) {
    readInt(actor, "targets entry");
  }
  return value.length === 0 ? null : new Set(value);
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
