// Sizes and rates the server enforces. The event payload limit is set from
// the largest whole game state a master sends to a member who just entered
// (about 180 KB of JSON for a finished six-seat match): five times that,
// rounded up, leaves room for longer matches; a frame may carry the payload
// plus its header and MessagePack envelope.

const KiB = 1024;
const MiB = 1024 * KiB;

export const Limits = Object.freeze({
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
  maxListBytes: 3 * MiB,
  // Per connection: a burst of this many messages, refilled at the rate.
  messageBurst: 400,
  messagesPerSecond: 200,
  byteBurst: 16 * MiB,
  bytesPerSecond: 4 * MiB,
});
