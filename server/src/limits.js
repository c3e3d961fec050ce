// Sizes and rates the server enforces. The event payload limit is set from
// the largest whole game state a master sends to a member who just entered
// (about 180 KB of JSON for a finished six-seat match): five times that,
// rounded up, leaves room for longer matches; a frame may carry the payload
// plus its header and MessagePack envelope.

const KiB = 1024;
const MiB = 1024 * KiB;

const defaults = {
  // Binary payload of one event (`data`), bytes.
  maxEventData: 1 * MiB,
  // Largest WebSocket message the server accepts; a bigger one closes the
  // connection (1009).
  maxFrame: 1 * MiB + 64 * KiB,
  // Largest message the server ever sends; the client's receive limit must be
  // at least this.
  maxServerFrame: 4 * MiB,
  maxTargets: 32,
  maxEventCode: 200,
  maxRoomNameLength: 64,
  maxIdLength: 128,
  maxNickNameLength: 64,
  maxLobbyNameLength: 64,
  maxPropertyKeyLength: 64,
  maxPropertyStringLength: 16 * KiB,
  maxPropertyCount: 64,
  maxRoomPropertiesBytes: 64 * KiB,
  maxPlayerPropertiesBytes: 8 * KiB,
  maxLobbyProperties: 16,
  maxFilterLength: 2048,
  maxFilterDepth: 16,
  maxPlayers: 255,
  maxListedRooms: 500,
  // A lobby's rooms list a few small properties each: 500 of them fill a
  // small part of this.
  maxListBytes: 1 * MiB,
  // Per connection: a burst of this many messages, refilled at the rate.
  messageBurst: 400,
  messagesPerSecond: 200,
  byteBurst: 16 * MiB,
  bytesPerSecond: 4 * MiB,
  // What the server may hold queued for one connection (its own queue and
  // the socket's): twice a sender's byte burst, so that a member who reads
  // is never cut off behind a burst of whole game states; a connection
  // past it does not read and is dropped.
  maxQueuedBytes: 32 * MiB,
  // A connection closed for its rate or a malformed frame has this long to
  // finish the closing handshake before it is dropped; nothing it sends
  // meanwhile is read.
  closeGraceMs: 1000,
  // Rooms a session, and all sessions of one address, may hold at once on
  // one process (a room is held by the session that created it until it
  // closes).
  maxRoomsPerSession: 4,
  maxRoomsPerAddress: 64,
  // The longest an empty room waits for a member, whatever time-to-live it
  // asked for (-1 included), in ms.
  maxEmptyRoomTtl: 5 * 60 * 1000,
  // Sessions requested over HTTP whose connection has not opened yet, per
  // address and per user id.
  maxUnusedSessionsPerAddress: 16,
  maxUnusedSessionsPerUser: 4,
  // The largest session request body: four identity texts at their longest,
  // every character escaped, is under this.
  maxSessionRequestBytes: 8 * KiB,
  // Player reports one user may send in any minute, taken or refused.
  maxReportsPerMinute: 3,
  // Rooms whose members are remembered for reports, per process (the
  // oldest is forgotten first), and how long a room is remembered, in ms.
  maxRememberedRooms: 10000,
  reportMembershipMs: 24 * 60 * 60 * 1000,
};

/**
 * The limits, with the operator's overrides from VESKO_LIMITS (a JSON map
 * of limit names to positive whole numbers); unknown names or bad values
 * stop the start-up.
 */
function withOverrides(base, text) {
  if (!text) {
    return base;
  }
  const overrides = JSON.parse(text);
  for (const [name, value] of Object.entries(overrides)) {
    if (!Object.hasOwn(base, name) || !Number.isSafeInteger(value) || value <= 0) {
      throw new Error(`VESKO_LIMITS: ${name} is not a limit or ${value} is not a positive whole number`);
    }
  }
  return { ...base, ...overrides };
}

export const Limits = Object.freeze(withOverrides(defaults, process.env.VESKO_LIMITS));

// The rooms keep no synchronised state, so the framework's patch timer
// (by default 20 a second in every room, sessions included) has nothing to
// send; it only ticks the framework's clock, which the rooms do not read.
// Once a minute per room is enough for that.
export const FRAMEWORK_CLOCK_MS = 60 * 1000;
