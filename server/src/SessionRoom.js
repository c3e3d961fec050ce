// The connection a client keeps outside any room, one per client: it fixes
// the application id, game version, user id and nickname for everything the
// client does, answers server-time samples, lists rooms and hands out seats
// in match rooms (create, join by name, random join, rejoin). Room names,
// lists and random joins never cross application ids or game versions.

import { randomBytes, randomInt } from "node:crypto";

import { Room, ServerError, ErrorCode as FrameworkError, matchMaker } from "@colyseus/core";

import { ErrorCode, HttpStatus, RoomError } from "./codes.js";
import { serverTime } from "./clock.js";
import { context } from "./context.js";
import { FilterError, matchesFilter, parseFilter } from "./filter.js";
import { FRAMEWORK_CLOCK_MS, Limits } from "./limits.js";
import { SummaryLog, excerpt, logger } from "./log.js";
import { scopedKey } from "./names.js";
import { submitReport } from "./reports.js";
import { ConnectionGuard } from "./guard.js";
import { Hold } from "./tally.js";
import {
  applyProperties,
  propertiesSize,
  readIdentity,
  readLobby,
  readObject,
  readProperties,
  readRoomName,
  readRoomOptions,
  readReport,
  readText,
} from "./validate.js";

const log = logger("session");
const unusedRefusals = new SummaryLog(log, "sessions refused for unused ones");
const roomRefusals = new SummaryLog(log, "rooms refused over the rooms held");

export const GAME_ROOM = "room";
export const SESSION_ROOM = "session";

// A claim this old whose room never appeared in the listings belongs to a
// creation that failed half-way or to a process that died.
const STALE_CLAIM_MS = 5000;
// First a letter, so that a server-chosen name never reads as a decimal number.
const NAME_FIRST = "ABCDEFGHJKLMNPQRSTUVWXYZ";
const NAME_REST = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

function generateRoomName() {
  let name = NAME_FIRST[randomInt(NAME_FIRST.length)];
  for (let i = 0; i < 9; i++) {
    name += NAME_REST[randomInt(NAME_REST.length)];
  }
  return name;
}

function generateRoomId() {
  return randomBytes(9).toString("base64url");
}

/** A listing's public face: only lobby-listed properties travel. */
function roomInfo(listing) {
  const m = listing.metadata;
  return {
    name: m.roomName,
    isOpen: m.isOpen,
    isVisible: m.isVisible,
    maxPlayers: m.maxPlayers,
    playerCount: m.playerCount,
    masterActorNumber: m.masterActorNumber,
    properties: m.listed,
  };
}

// The options the session request's address and its hold on an unused
// session travel in from onAuth to onCreate; whatever a client puts there is
// overwritten.
const ADDRESS = "$address";
const TICKET = "$unused";
// How long a session's seat waits for its connection (the framework's seat
// reservation time), and so how long a request holds an unused session.
const SEAT_MS = 15000;

export class SessionRoom extends Room {
  maxClients = 1;

  // No synchronised state: the framework's patch timer has nothing to send.
  patchRate = FRAMEWORK_CLOCK_MS;

  /**
   * Runs on every session request before its room is made: a request over
   * the limit of unused sessions of its address or user id is refused with
   * 429; otherwise the request holds one unused session until its
   * connection opens or its seat expires.
   */
  static onAuth(token, options, authContext) {
    const address = authContext?.ip ?? "";
    const userId = typeof options?.userId === "string" ? options.userId : "";
    if (context.unusedByAddress.count(address) >= Limits.maxUnusedSessionsPerAddress
      || (userId !== "" && context.unusedByUser.count(userId) >= Limits.maxUnusedSessionsPerUser)) {
      unusedRefusals.warn(`refused a session for ${excerpt(userId)} from ${address}: too many sessions not connected yet`);
      throw new ServerError(HttpStatus.TooManySessions, "too many sessions of this address or user are not connected yet");
    }
    if (!options || typeof options !== "object") {
      return true;
    }
    // Held at once, so that requests arriving together cannot all pass
    // the check; the room takes the hold over, or it lapses with the seat.
    const hold = new Hold([[context.unusedByAddress, address], [context.unusedByUser, userId]]);
    const ticket = randomBytes(9).toString("base64url");
    context.unusedHolds.set(ticket, hold);
    setTimeout(() => {
      if (context.unusedHolds.delete(ticket)) {
        hold.release();
      }
    }, SEAT_MS).unref();
    options[ADDRESS] = address;
    options[TICKET] = ticket;
    return true;
  }

  onCreate(options) {
    this.address = typeof options?.[ADDRESS] === "string" ? options[ADDRESS] : "";
    const ticket = options?.[TICKET];
    this.unused = context.unusedHolds.get(ticket) ?? new Hold([]);
    context.unusedHolds.delete(ticket);
    try {
      const identity = readIdentity(options);
      this.scope = { appId: identity.appId, gameVersion: identity.gameVersion };
      if (context.appIds.size > 0 && !context.appIds.has(this.scope.appId)) {
        throw new Error(`unknown application id ${this.scope.appId}`);
      }
      this.userId = identity.userId || randomBytes(12).toString("hex");
      this.nickName = identity.nickName;
    } catch (e) {
      // Refused credentials: the matchmaking reply carries the framework's
      // authentication code, which the client reports as such.
      this.unused.release();
      throw new ServerError(FrameworkError.AUTH_FAILED, e.message);
    }
    if (context.publicAddress) {
      this._listing.publicAddress = context.publicAddress;
    }
    this.setPrivate(true, false);
    this.lobby = undefined;
    this.busy = false;

    this._onRequest("time", () => ({ serverTime: serverTime() }));
    this._onRequest("joinLobby", (m) => {
      this.lobby = readLobby(m.lobby);
      return { lobby: this.lobby };
    });
    this._onRequest("leaveLobby", () => {
      this.lobby = undefined;
      return {};
    });
    this._onRequest("getRoomList", (m) => this._getRoomList(m));
    this._onRequest("reportPlayer", (m) => submitReport(context.reports, this.scope, this.userId, readReport(m)));
    this._onMatchmaking("createRoom", (m) => this._createRoom(m));
    this._onMatchmaking("joinRoom", (m) => this._joinRoom(m));
    this._onMatchmaking("joinRandomRoom", (m) => this._joinRandomRoom(m));
    this._onMatchmaking("rejoinRoom", (m) => this._rejoinRoom(m));
    this.onMessage("*", (client, type) => {
      const op = excerpt(type);
      log.warn(`session ${client.sessionId}: refused unknown message type ${op}`);
      client.send("error", { op, code: ErrorCode.InvalidOperation, message: "unknown message type" });
    });
  }

  onDispose() {
    this.unused.release();
  }

  _onMessage(client, buffer) {
    if (ConnectionGuard.of(client, "session").admit(buffer) !== undefined) {
      super._onMessage(client, buffer);
    }
  }

  onJoin(client) {
    this.unused.release();
    ConnectionGuard.of(client, "session");
    client.send("welcome", {
      userId: this.userId,
      nickName: this.nickName,
      appId: this.scope.appId,
      gameVersion: this.scope.gameVersion,
      serverTime: serverTime(),
      limits: {
        maxEventData: Limits.maxEventData,
        maxFrame: Limits.maxFrame,
        maxServerFrame: Limits.maxServerFrame,
        maxTargets: Limits.maxTargets,
        maxEventCode: Limits.maxEventCode,
      },
    });
    log.info(`session ${client.sessionId}: ${this.userId} connected to ${this.scope.appId}/${this.scope.gameVersion}`);
  }

  onLeave(client, code) {
    log.info(`session ${client.sessionId}: ${this.userId} disconnected (close ${code})`);
  }

  _onRequest(type, handler) {
    this.onMessage(type, async (client, message, ctx) => {
      // A request type sent as a plain message would run without an answer.
      if (ctx?.id === undefined) {
        client.send("error", { op: type, code: ErrorCode.InvalidOperation, message: "send this as a request" });
        return undefined;
      }
      try {
        return await handler(readObject(message, type));
      } catch (e) {
        const error = e instanceof RoomError ? e : e instanceof FilterError
          ? new RoomError(ErrorCode.InvalidOperation, `bad filter: ${e.message}`)
          : new RoomError(ErrorCode.InternalServerError, e.message);
        log.warn(`session ${client.sessionId}: refused ${type}: ${error.code} ${error.message}`);
        return ctx.reject(error.toReply());
      }
    });
  }

  /** One room operation at a time per client. */
  _onMatchmaking(type, handler) {
    this._onRequest(type, async (message) => {
      if (this.busy) {
        throw new RoomError(ErrorCode.JoinFailedPeerAlreadyJoined, "another room operation is under way");
      }
      this.busy = true;
      try {
        return await handler(message);
      } finally {
        this.busy = false;
      }
    });
  }

  _joiner(message) {
    const properties = readProperties(message.properties, "properties");
    for (const [key, value] of properties) {
      if (value === null) {
        properties.delete(key);
      }
    }
    applyProperties(new Map(), properties, Limits.maxPlayerPropertiesBytes, "properties");
    return {
      scope: this.scope,
      userId: this.userId,
      nickName: this.nickName,
      properties: Object.fromEntries(properties),
      sessionId: generateRoomId(),
    };
  }

  /**
   * The rooms of this client's application id and game version, oldest
   * first. A listing whose name no longer points at it belongs to a room of
   * a process that died (its name lease ran out) and is left out.
   */
  async _rooms() {
    const listings = (await matchMaker.query({ name: GAME_ROOM }))
      .filter((l) => l.metadata?.appId === this.scope.appId && l.metadata?.gameVersion === this.scope.gameVersion);
    const claims = await context.names.lookupMany(listings.map((l) => scopedKey(this.scope, l.metadata.roomName)));
    return listings
      .filter((l, i) => claims[i]?.split(":")[0] === l.roomId)
      .sort((a, b) => a.metadata.createdAt - b.metadata.createdAt || (a.roomId < b.roomId ? -1 : 1));
  }

  /** The request's lobby; without one, the joined lobby, else the default one. */
  _lobbyOf(message) {
    return (message.lobby === undefined || message.lobby === null) && this.lobby ? this.lobby : readLobby(message.lobby);
  }

  _inLobby(listing, lobby) {
    return listing.metadata.lobbyName === lobby.name && listing.metadata.lobbyType === lobby.type;
  }

  async _getRoomList(message) {
    const lobby = this._lobbyOf(message);
    const filter = parseFilter(message.filter ?? "");
    const rooms = [];
    let bytes = 0;
    for (const listing of await this._rooms()) {
      if (!this._inLobby(listing, lobby) || !listing.metadata.isVisible || !matchesFilter(filter, listing.metadata.listed)) {
        continue;
      }
      // Listed properties may be long texts: the answer stays within one frame.
      bytes += 128 + Buffer.byteLength(listing.metadata.roomName) + propertiesSize(new Map(Object.entries(listing.metadata.listed)));
      if (rooms.length >= Limits.maxListedRooms || bytes > Limits.maxListBytes) {
        break;
      }
      rooms.push(roomInfo(listing));
    }
    return { lobby, rooms };
  }

  /** Where the room's listing says the client connects, for the room's seat. */
  _seat(listing, sessionId, reconnectionToken) {
    const seat = matchMaker.buildSeatReservation(listing, sessionId);
    if (reconnectionToken) {
      seat.reconnectionToken = reconnectionToken;
    }
    return { name: listing.metadata.roomName, seat };
  }

  async _admit(listing, request) {
    let result;
    try {
      result = await matchMaker.remoteRoomCall(listing.roomId, "admit", [request]);
    } catch (e) {
      // The room's process did not answer: the room is as good as gone.
      throw new RoomError(ErrorCode.GameDoesNotExist, `room ${listing.metadata.roomName} is not reachable`);
    }
    if (!result?.ok) {
      throw new RoomError(result?.code ?? ErrorCode.InternalServerError, result?.message ?? "no answer");
    }
    return this._seat(listing, request.sessionId);
  }

  /** The listing of the room a name points at in this scope, if it lives. */
  async _findByName(name) {
    const claim = await context.names.lookup(scopedKey(this.scope, name));
    if (claim === undefined) {
      return { claim };
    }
    const roomId = claim.split(":")[0];
    return { claim, listing: await matchMaker.driver.findOne({ roomId }) };
  }

  async _createRoom(message) {
    const options = readRoomOptions(message.options);
    const lobby = this._lobbyOf(message);
    const joiner = this._joiner(message);
    const chosen = message.name === undefined || message.name === null || message.name === "";
    if (context.roomsBySession.count(this.roomId) >= Limits.maxRoomsPerSession
      || (this.address !== "" && context.roomsByAddress.count(this.address) >= Limits.maxRoomsPerAddress)) {
      roomRefusals.warn(`session ${this.userId} from ${this.address}: refused a room over the rooms held`);
      throw new RoomError(ErrorCode.ServerFull, "this session or its address holds as many rooms as it may");
    }
    // Held from here, so that creations under way count too; the room takes
    // the hold over once it exists.
    const hold = new Hold([[context.roomsBySession, this.roomId], [context.roomsByAddress, this.address]]);
    try {
      return await this._createHeldRoom(message, options, lobby, joiner, chosen, hold);
    } catch (e) {
      if (!hold.taken) {
        hold.release();
      }
      throw e;
    }
  }

  async _createHeldRoom(message, options, lobby, joiner, chosen, hold) {
    let name, key, claim;
    for (let attempt = 0; ; attempt++) {
      name = chosen ? generateRoomName() : readRoomName(message.name);
      key = scopedKey(this.scope, name);
      claim = `${generateRoomId()}:${Date.now()}`;
      if (await context.names.claim(key, claim)) {
        break;
      }
      if (!chosen && (await this._takeStaleClaim(name, key, claim))) {
        break;
      }
      if (!chosen || attempt >= 5) {
        throw new RoomError(ErrorCode.GameIdAlreadyExists, `a room named ${name} exists`);
      }
    }
    let listing;
    try {
      listing = await matchMaker.createRoom(GAME_ROOM, {
        roomId: claim.split(":")[0],
        name,
        nameKey: key,
        nameClaim: claim,
        scope: this.scope,
        lobby,
        createdAt: Date.now(),
        options: { ...options, properties: Object.fromEntries(options.properties) },
      });
      // The room gives the hold back when it closes.
      context.roomHolds.set(listing.roomId, hold);
      hold.taken = true;
    } catch (e) {
      await context.names.release(key, claim);
      throw new RoomError(ErrorCode.InternalServerError, `creating room ${name}: ${e.message}`);
    }
    log.info(`session ${this.userId}: created room ${name}`);
    return this._admit(listing, { ...joiner, creating: true });
  }

  /** Frees a name whose room no process lists any more and whose claim is old. */
  async _takeStaleClaim(name, key, claim) {
    const { claim: old, listing } = await this._findByName(name);
    if (old === undefined || listing || Date.now() - Number(old.split(":")[1]) < STALE_CLAIM_MS) {
      return false;
    }
    log.warn(`room name ${name} was held by a room that no longer exists; taking it`);
    await context.names.release(key, old);
    return context.names.claim(key, claim);
  }

  async _joinRoom(message) {
    const name = readRoomName(message.name);
    const joiner = this._joiner(message);
    const { listing } = await this._findByName(name);
    if (!listing) {
      throw new RoomError(ErrorCode.GameDoesNotExist, `no room ${name}`);
    }
    return this._admit(listing, joiner);
  }

  async _joinRandomRoom(message) {
    const lobby = this._lobbyOf(message);
    const filterText = message.filter ?? "";
    const filter = parseFilter(filterText);
    const expected = readProperties(message.expectedProperties, "expectedProperties");
    const joiner = this._joiner(message);
    const candidates = (await this._rooms()).filter((l) => {
      const m = l.metadata;
      return this._inLobby(l, lobby) && m.isOpen && m.isVisible && (m.maxPlayers === 0 || m.seatsTaken < m.maxPlayers)
        && matchesFilter(filter, m.listed)
        && [...expected].every(([k, v]) => Object.hasOwn(m.listed, k) && m.listed[k] === v);
    });
    for (const listing of candidates) {
      try {
        // The listing may be a moment old: the room checks again itself.
        return await this._admit(listing, { ...joiner, random: true, filter: filterText });
      } catch (e) {
        if (!(e instanceof RoomError)) {
          throw e;
        }
      }
    }
    throw new RoomError(ErrorCode.NoRandomMatchFound, "no open room matches");
  }

  async _rejoinRoom(message) {
    const name = readRoomName(message.name);
    const token = readText(message.token, "token", { min: 1, max: Limits.maxIdLength });
    const { listing } = await this._findByName(name);
    if (!listing) {
      throw new RoomError(ErrorCode.GameDoesNotExist, `no room ${name}`);
    }
    let result;
    try {
      result = await matchMaker.remoteRoomCall(listing.roomId, "readmit", [{ scope: this.scope, userId: this.userId, token }]);
    } catch (e) {
      throw new RoomError(ErrorCode.GameDoesNotExist, `room ${name} is not reachable`);
    }
    if (!result?.ok) {
      throw new RoomError(result?.code ?? ErrorCode.InternalServerError, result?.message ?? "no answer");
    }
    return this._seat(listing, result.sessionId, token);
  }
}
