// Numbers the client sees on the wire: the error codes of refused room
// operations, the codes of our own malformed-request refusals and the
// WebSocket close codes. They are part of the protocol (PROTOCOL.md); never
// renumber one.

/** Error codes of refused room operations, carried as `code` in a reply. */
export const ErrorCode = Object.freeze({
  // Our own: the request itself was malformed (bad filter, bad option,
  // bad name, wrong state); the client logs it, nothing else happens.
  InvalidOperation: -2,
  InternalServerError: -1,
  SlotError: 32742,
  JoinFailedFoundActiveJoiner: 32746,
  JoinFailedWithRejoinerNotFound: 32748,
  JoinFailedFoundInactiveJoiner: 32749,
  JoinFailedPeerAlreadyJoined: 32750,
  InvalidRegion: 32756,
  MaxCcuReached: 32757,
  GameDoesNotExist: 32758,
  NoRandomMatchFound: 32760,
  ServerFull: 32762,
  AlreadyMatched: 32763,
  GameClosed: 32764,
  GameFull: 32765,
  GameIdAlreadyExists: 32766,
});

/** HTTP statuses of a refused session request (besides the framework's 525, 520 and 503). */
export const HttpStatus = Object.freeze({
  // A body over the largest real session request.
  BodyTooLarge: 413,
  // Too many sessions of this address or user id requested and not connected yet.
  TooManySessions: 429,
});

/** WebSocket close codes; 1000-4010 are the framework's, 41xx ours. */
export const CloseCode = Object.freeze({
  Normal: 1000,
  Consented: 4000,
  ServerShutdown: 4001,
  WithError: 4002,
  FailedToReconnect: 4003,
  MayTryReconnect: 4010,
  // The sender went over its message or byte rate.
  OperationLimit: 4100,
  // The master removed this member from the room for good; only the room
  // connection closes, the session stays.
  Kicked: 4101,
});

/** An operation refusal that travels to the client as `{code, message}`. */
export class RoomError extends Error {
  /**
   * @param {number} code one of {@link ErrorCode}
   * @param {string} message
   */
  constructor(code, message) {
    super(message);
    this.code = code;
  }

  toReply() {
    return { code: this.code, message: this.message };
  }
}
