// One match room: its members (actors), options, properties and master
// client, and the relay of events between members. The framework gives the
// seats, the sockets and the reconnection windows; this class keeps what a
// member of a room expects of it. Seats are only ever reserved by the
// session rooms (admit, readmit): the framework's own HTTP matchmaking never
// reaches this room type.

import { ClientState, Protocol, Room, RoomInternalState, getMessageBytes } from "@colyseus/core";

import { CloseCode, ErrorCode, RoomError } from "./codes.js";
import { serverTime } from "./clock.js";
import { context } from "./context.js";
import { Limits } from "./limits.js";
import { excerpt, logger } from "./log.js";
import { RENEW_MS } from "./names.js";
import { ConnectionGuard } from "./guard.js";
import { matchesFilter, parseFilter } from "./filter.js";
import { FrameCode } from "./frames.js";
import { FRAMEWORK_CLOCK_MS } from "./limits.js";
import {
  applyProperties,
  readEvent,
  readInt,
  readNameList,
  readObject,
  readProperties,
  readRoomOptionsUpdate,
} from "./validate.js";

const log = logger("room");

/**
 * @typedef {object} Actor
 * @property {number} actorNumber
 * @property {string} userId
 * @property {string} nickName
 * @property {Map<string, string|number|boolean>} properties
 * @property {boolean} inactive
 * @property {string} sessionId the framework's seat, kept across rejoins
 * @property {any} client the live connection; undefined while inactive
 * @property {string} token the latest reconnection token
 * @property {boolean} takeover a rejoin is replacing a connection the server still believed live
 */

function toObject(map) {
  return Object.fromEntries(map);
}

export class GameRoom extends Room {
  // The room lives by its own empty-room time-to-live, not by the
  // framework's dispose-when-no-client rule.
  autoDispose = false;

  // No synchronised state: the framework's patch timer has nothing to send.
  patchRate = FRAMEWORK_CLOCK_MS;

  // Seats come from the session rooms only.
  static onAuth() {
    return false;
  }

  onCreate(options) {
    this.roomId = options.roomId;
    this.scope = options.scope;
    this.name = options.name;
    // For the log lines of its members' guards.
    this.where = `room ${this.name}`;
    this.nameKey = options.nameKey;
    this.nameClaim = options.nameClaim;
    this.lobby = options.lobby;
    this.createdAt = options.createdAt;
    const o = options.options;
    this.isOpen = o.isOpen;
    this.isVisible = o.isVisible;
    this.maxPlayers = o.maxPlayers;
    this.playerTtl = o.playerTtl;
    this.emptyRoomTtl = o.emptyRoomTtl;
    this.publishUserId = o.publishUserId;
    this.properties = new Map(Object.entries(o.properties));
    this.lobbyProperties = o.lobbyProperties;
    /** @type {Map<number, Actor>} */
    this.actors = new Map();
    /** @type {Map<string, Actor>} */
    this.bySession = new Map();
    /** Fresh seats handed out and not yet taken: sessionId -> {userId, timer}. */
    this.pending = new Map();
    this.nextActor = 1;
    this.masterActor = 0;
    this.emptyTimer = undefined;
    // Until the creator's seat is reserved nobody else may take actor 1.
    this.awaitingCreator = true;
    if (context.publicAddress) {
      this._listing.publicAddress = context.publicAddress;
    }
    this.metadata = this._listingMetadata();
    // A room whose creator never got a seat (its session failed half-way)
    // would otherwise wait for a member forever.
    this.creationTimer = setTimeout(() => {
      if (this.awaitingCreator && this._internalState === RoomInternalState.CREATED) {
        log.warn(`room ${this.name}: its creator never came; closing it`);
        this.disconnect().catch(() => {});
      }
    }, this.seatReservationTimeout * 1000);
    this.renewTimer = setInterval(() => {
      context.names.renew(this.nameKey, this.nameClaim).catch((e) => log.warn(`renewing ${this.name}: ${e.message}`));
    }, RENEW_MS);

    this.onMessage("event", (client, message) => this._onEvent(client, message));
    this._onRequest("time", () => ({ serverTime: serverTime() }));
    this._onRequest("setRoomProperties", (actor, m) => this._setRoomProperties(actor, m));
    this._onRequest("setPlayerProperties", (actor, m) => this._setPlayerProperties(actor, m));
    this._onRequest("setRoomOptions", (actor, m) => this._setRoomOptions(actor, m));
    this._onRequest("setLobbyProperties", (actor, m) => this._setLobbyProperties(actor, m));
    this._onRequest("setMaster", (actor, m) => this._setMaster(actor, m));
    this._onRequest("kick", (actor, m) => this._kick(actor, m));
    this.onMessage("*", (client, type) => this._refuse(client, excerpt(type), "unknown message type"));
    log.info(`room ${this.name} (${this.roomId}) created for ${this.scope.appId}/${this.scope.gameVersion}`);
  }

  onDispose() {
    clearInterval(this.renewTimer);
    clearTimeout(this.emptyTimer);
    clearTimeout(this.creationTimer);
    for (const { timer } of this.pending.values()) {
      clearTimeout(timer);
    }
    context.roomHolds.get(this.roomId)?.release();
    context.roomHolds.delete(this.roomId);
    log.info(`room ${this.name} (${this.roomId}) closed`);
    return context.names.release(this.nameKey, this.nameClaim).catch((e) => log.warn(`releasing ${this.name}: ${e.message}`));
  }

  // ---- seats, called by the session rooms (possibly on another process) ----

  /**
   * Reserves a fresh seat. The checks and the reservation run without a
   * pause in between, so two joiners can never both take the last seat.
   * @returns {Promise<{ok: true} | {ok: false, code: number, message: string}>}
   */
  async admit(request) {
    try {
      this._checkScope(request.scope);
      if (this.awaitingCreator !== Boolean(request.creating)) {
        throw new RoomError(ErrorCode.GameClosed, `room ${this.name} is not taking joiners yet`);
      }
      const known = [...this.actors.values()].find((actor) => actor.userId === request.userId);
      if (known) {
        throw known.inactive
          ? new RoomError(ErrorCode.JoinFailedFoundInactiveJoiner, "this user is an inactive member; rejoin instead")
          : new RoomError(ErrorCode.JoinFailedFoundActiveJoiner, "this user is already a member");
      }
      if ([...this.pending.values()].some((seat) => seat.userId === request.userId)) {
        throw new RoomError(ErrorCode.JoinFailedFoundActiveJoiner, "this user is joining already");
      }
      if (!request.creating && !this.isOpen) {
        throw new RoomError(ErrorCode.GameClosed, `room ${this.name} is closed`);
      }
      if (request.random && (!this.isVisible || !matchesFilter(parseFilter(request.filter ?? ""), this._listed()))) {
        throw new RoomError(ErrorCode.GameClosed, `room ${this.name} no longer matches`);
      }
      if (this.maxPlayers > 0 && this.actors.size + this.pending.size >= this.maxPlayers) {
        throw new RoomError(ErrorCode.GameFull, `room ${this.name} is full`);
      }
    } catch (e) {
      return e instanceof RoomError ? { ok: false, ...e.toReply() } : { ok: false, code: ErrorCode.InvalidOperation, message: e.message };
    }
    const timer = setTimeout(() => {
      this.pending.delete(request.sessionId);
      this._checkEmpty();
      this._updateListing();
    }, this.seatReservationTimeout * 1000 + 500);
    this.pending.set(request.sessionId, { userId: request.userId, timer });
    this.awaitingCreator = false;
    this._cancelEmpty();
    this._updateListing();
    await this._reserveSeat(request.sessionId, {
      userId: request.userId,
      nickName: request.nickName,
      properties: request.properties,
    });
    return { ok: true };
  }

  /**
   * Reserves the seat of a member coming back with its latest token; works
   * in closed, invisible and full rooms. A member the server still believes
   * connected has that connection closed and its seat handed over.
   * @returns {Promise<{ok: true, sessionId: string} | {ok: false, code: number, message: string}>}
   */
  async readmit(request) {
    try {
      this._checkScope(request.scope);
      const actor = [...this.actors.values()].find((candidate) => candidate.userId === request.userId);
      if (!actor) {
        throw new RoomError(ErrorCode.JoinFailedWithRejoinerNotFound, `no member ${request.userId} in room ${this.name}`);
      }
      if (actor.token !== request.token) {
        throw new RoomError(ErrorCode.JoinFailedWithRejoinerNotFound, "the rejoin token is not this member's latest");
      }
      if (!actor.inactive) {
        actor.takeover = true;
      }
      const sessionId = this.checkReconnectionToken(request.token);
      if (!sessionId) {
        actor.takeover = false;
        throw new RoomError(ErrorCode.JoinFailedWithRejoinerNotFound, "the seat can no longer be taken back");
      }
      return { ok: true, sessionId };
    } catch (e) {
      return e instanceof RoomError ? { ok: false, ...e.toReply() } : { ok: false, code: ErrorCode.InvalidOperation, message: e.message };
    }
  }

  _checkScope(scope) {
    if (this._internalState !== RoomInternalState.CREATED || scope?.appId !== this.scope.appId || scope?.gameVersion !== this.scope.gameVersion) {
      throw new RoomError(ErrorCode.GameDoesNotExist, `no room ${this.name}`);
    }
  }

  // ---- the framework's member life cycle ----

  onJoin(client, options) {
    const seat = this.pending.get(client.sessionId);
    if (seat) {
      clearTimeout(seat.timer);
      this.pending.delete(client.sessionId);
    }
    /** @type {Actor} */
    const actor = {
      actorNumber: this.nextActor++,
      userId: options.userId,
      nickName: options.nickName,
      properties: new Map(Object.entries(options.properties ?? {})),
      inactive: false,
      sessionId: client.sessionId,
      client,
      token: client.reconnectionToken,
      takeover: false,
    };
    this.actors.set(actor.actorNumber, actor);
    this.bySession.set(client.sessionId, actor);
    this._becameActive(actor, false);
    log.info(`room ${this.name}: actor ${actor.actorNumber} (${actor.userId}) joined`);
    // Remembered after the room is gone, for reports on its members.
    context.reports.store.recordMember(this.scope, this.name, actor.userId).catch((e) => {
      log.warn(`room ${this.name}: membership of ${actor.userId} not recorded: ${e.message}`);
    });
  }

  onReconnect(client) {
    const actor = this.bySession.get(client.sessionId);
    if (!actor) {
      throw new Error("no member for this seat");
    }
    actor.inactive = false;
    actor.takeover = false;
    actor.client = client;
    actor.token = client.reconnectionToken;
    this._becameActive(actor, true);
    log.info(`room ${this.name}: actor ${actor.actorNumber} (${actor.userId}) rejoined`);
  }

  _onMessage(client, buffer) {
    const frame = ConnectionGuard.of(client, this.where).admit(buffer);
    if (frame === undefined) {
      return;
    }
    // Events, nearly every frame of a match, are relayed from the value the
    // guard read; the framework would read the frame a second time.
    if (frame.code === FrameCode.ROOM_DATA && frame.type === "event") {
      if (client.state !== ClientState.LEAVING) {
        this._onEvent(client, frame.value);
      }
      return;
    }
    super._onMessage(client, buffer);
  }

  _becameActive(actor, rejoined) {
    ConnectionGuard.of(actor.client, this.where);
    this._cancelEmpty();
    if (!this._isActive(this.masterActor)) {
      // Nobody else is active (they would hold the master role otherwise),
      // so the joiner's snapshot is the only news of it.
      this.masterActor = actor.actorNumber;
    }
    actor.client.send("joined", {
      actorNumber: actor.actorNumber,
      rejoined,
      room: this._roomRecord(),
      players: [...this.actors.values()].map((other) => this._playerRecord(other, actor)),
      serverTime: serverTime(),
    });
    this._broadcast("playerEntered", (to) => ({ player: this._playerRecord(actor, to) }), actor);
    this._updateListing();
  }

  onDrop(client, code) {
    const actor = this.bySession.get(client.sessionId);
    if (!actor || actor.client !== client || this._internalState === RoomInternalState.DISPOSING) {
      return;
    }
    // The time-to-live in force when the member drops; a seat being taken
    // over gets at least the time a fresh seat is held.
    let ms = this.playerTtl;
    if (actor.takeover && ms !== -1) {
      ms = Math.max(ms, this.seatReservationTimeout * 1000);
    }
    // A member that never acknowledged its join cannot come back to it.
    if (ms === 0 || client._enqueuedMessages !== undefined) {
      return; // onLeave follows: gone for good
    }
    actor.inactive = true;
    actor.client = undefined;
    this.allowReconnection(client, ms === -1 ? "manual" : ms / 1000).catch(() => {});
    log.info(`room ${this.name}: actor ${actor.actorNumber} inactive (close ${code})`);
    this._memberLeft(actor, true, actor.takeover ? "replaced" : "dropped");
  }

  onLeave(client, code) {
    const actor = this.bySession.get(client.sessionId);
    if (!actor || (actor.client !== undefined && actor.client !== client)) {
      return;
    }
    const reason = actor.inactive ? "expired" : code === CloseCode.Consented ? "left" : "dropped";
    this._remove(actor);
    log.info(`room ${this.name}: actor ${actor.actorNumber} gone (${reason})`);
    if (this._internalState !== RoomInternalState.DISPOSING) {
      this._memberLeft(actor, false, reason);
    }
  }

  _remove(actor) {
    actor.inactive = false;
    this.actors.delete(actor.actorNumber);
    this.bySession.delete(actor.sessionId);
  }

  _memberLeft(actor, inactive, reason) {
    this._broadcast("playerLeft", (to) => ({ player: this._playerRecord(actor, to), isInactive: inactive, reason }));
    this._handOverMaster();
    this._checkEmpty();
    this._updateListing();
  }

  // ---- master client ----

  _isActive(actorNumber) {
    const actor = this.actors.get(actorNumber);
    return actor !== undefined && !actor.inactive;
  }

  _activeActors() {
    return [...this.actors.values()].filter((actor) => !actor.inactive);
  }

  /** The lowest active actor takes over from a master who left or dropped. */
  _handOverMaster() {
    if (this._isActive(this.masterActor)) {
      return;
    }
    const next = this._activeActors().sort((a, b) => a.actorNumber - b.actorNumber)[0];
    if (next) {
      this._switchMaster(next);
    }
  }

  _switchMaster(actor) {
    this.masterActor = actor.actorNumber;
    log.info(`room ${this.name}: master is now actor ${actor.actorNumber}`);
    this._broadcast("masterChanged", (to) => ({ masterActorNumber: actor.actorNumber, player: this._playerRecord(actor, to) }));
    this._updateListing();
  }

  _setMaster(actor, message) {
    if (actor.actorNumber !== this.masterActor) {
      throw new RoomError(ErrorCode.InvalidOperation, "only the master client can hand over the master role");
    }
    const target = this.actors.get(readInt(message.actorNumber, "actorNumber"));
    if (!target || target.inactive) {
      throw new RoomError(ErrorCode.InvalidOperation, "the new master must be an active member");
    }
    if (target !== actor) {
      this._switchMaster(target);
    }
    return {};
  }

  // ---- kick ----

  _kick(actor, message) {
    if (actor.actorNumber !== this.masterActor) {
      throw new RoomError(ErrorCode.InvalidOperation, "only the master client can remove a member");
    }
    const target = this.actors.get(readInt(message.actorNumber, "actorNumber"));
    if (!target || target === actor) {
      throw new RoomError(ErrorCode.InvalidOperation, "no such other member");
    }
    this._remove(target);
    if (target.client) {
      target.client.send("kicked", { byActorNumber: actor.actorNumber });
      target.client.leave(CloseCode.Kicked, "removed by the master client");
    } else {
      this._reconnections[target.token]?.[1].reject(new Error("removed by the master client"));
    }
    log.info(`room ${this.name}: actor ${target.actorNumber} removed by the master`);
    this._memberLeft(target, false, "kicked");
    return {};
  }

  // ---- empty-room time-to-live ----

  _checkEmpty() {
    if (this.emptyTimer !== undefined || this._activeActors().length > 0 || this.pending.size > 0) {
      return;
    }
    if (this._internalState !== RoomInternalState.CREATED) {
      return;
    }
    // No room waits longer than the server's bound, "never" included: a
    // name nobody uses is free again after it.
    const ttl = this.emptyRoomTtl === -1 ? Limits.maxEmptyRoomTtl : Math.min(this.emptyRoomTtl, Limits.maxEmptyRoomTtl);
    this.emptyTimer = setTimeout(() => {
      this.emptyTimer = undefined;
      log.info(`room ${this.name}: empty for ${ttl} ms; closing it`);
      this.disconnect().catch((e) => log.warn(`closing ${this.name}: ${e.message}`));
    }, ttl);
  }

  _cancelEmpty() {
    clearTimeout(this.emptyTimer);
    this.emptyTimer = undefined;
  }

  // ---- properties and options ----

  _setRoomProperties(actor, message) {
    const updates = readProperties(message.properties, "properties");
    applyProperties(this.properties, updates, Limits.maxRoomPropertiesBytes, "room properties");
    this._roomChanged(toObject(updates));
    return {};
  }

  _setPlayerProperties(actor, message) {
    const updates = readProperties(message.properties, "properties");
    applyProperties(actor.properties, updates, Limits.maxPlayerPropertiesBytes, "player properties");
    this._broadcast("playerUpdate", (to) => ({ player: this._playerRecord(actor, to), changedProperties: toObject(updates) }));
    return {};
  }

  _setRoomOptions(actor, message) {
    const next = readRoomOptionsUpdate(message, this);
    Object.assign(this, next);
    this._roomChanged({});
    return {};
  }

  _setLobbyProperties(actor, message) {
    this.lobbyProperties = readNameList(message.names, "names");
    this._roomChanged({});
    return {};
  }

  _roomChanged(changedProperties) {
    const room = this._roomRecord();
    this._broadcast("roomUpdate", () => ({ room, changedProperties }));
    this._updateListing();
  }

  // ---- events ----

  _onEvent(client, message) {
    const actor = this.bySession.get(client.sessionId);
    if (!actor || actor.inactive) {
      return;
    }
    let event;
    try {
      event = readEvent(message);
    } catch (e) {
      this._refuse(client, "event", e.message, e.code);
      return;
    }
    const { code, data, targets } = event;
    // Written once for every receiver; the framework queues it for one whose
    // join is not acknowledged yet.
    let bytes;
    for (const receiver of this.actors.values()) {
      if (receiver === actor || receiver.inactive || !receiver.client || (targets !== null && !targets.has(receiver.actorNumber))) {
        continue;
      }
      bytes ??= getMessageBytes.raw(Protocol.ROOM_DATA, "event", { code, data, senderActorNumber: actor.actorNumber });
      receiver.client.enqueueRaw(bytes);
    }
  }

  _refuse(client, op, reason, code = ErrorCode.InvalidOperation) {
    log.warn(`room ${this.name}: refused ${op} from session ${client.sessionId}: ${reason}`);
    client.send("error", { op, code, message: reason });
  }

  /** A request handler for active members; a RoomError becomes a refusal with its code. */
  _onRequest(type, handler) {
    this.onMessage(type, (client, message, ctx) => {
      if (ctx?.id === undefined) {
        this._refuse(client, type, "send this as a request");
        return undefined;
      }
      const actor = this.bySession.get(client.sessionId);
      try {
        if (!actor || actor.inactive) {
          throw new RoomError(ErrorCode.InvalidOperation, "not a member");
        }
        return handler(actor, readObject(message, type));
      } catch (e) {
        const error = e instanceof RoomError ? e : new RoomError(ErrorCode.InvalidOperation, e.message);
        log.warn(`room ${this.name}: refused ${type} from actor ${actor?.actorNumber}: ${error.message}`);
        return ctx.reject(error.toReply());
      }
    });
  }

  // ---- records sent to members and to the listing ----

  /** Own entries only: a listed name such as "__proto__" stays an entry. */
  _listed() {
    return Object.fromEntries(this.lobbyProperties.filter((name) => this.properties.has(name)).map((name) => [name, this.properties.get(name)]));
  }

  _roomRecord() {
    return {
      name: this.name,
      lobby: this.lobby,
      isOpen: this.isOpen,
      isVisible: this.isVisible,
      maxPlayers: this.maxPlayers,
      playerTtl: this.playerTtl,
      emptyRoomTtl: this.emptyRoomTtl,
      publishUserId: this.publishUserId,
      masterActorNumber: this.masterActor,
      playerCount: this.actors.size,
      properties: toObject(this.properties),
      lobbyProperties: this.lobbyProperties,
    };
  }

  /** A member as `to` sees it: user ids of others only when the room publishes them. */
  _playerRecord(actor, to) {
    return {
      actorNumber: actor.actorNumber,
      userId: this.publishUserId || actor === to ? actor.userId : "",
      nickName: actor.nickName,
      isMaster: actor.actorNumber === this.masterActor,
      isInactive: actor.inactive,
      properties: toObject(actor.properties),
    };
  }

  /** Sends to every active member but `except`, each its own view. */
  _broadcast(type, make, except) {
    for (const actor of this.actors.values()) {
      if (actor !== except && !actor.inactive && actor.client) {
        actor.client.send(type, make(actor));
      }
    }
  }

  _listingMetadata() {
    return {
      appId: this.scope.appId,
      gameVersion: this.scope.gameVersion,
      roomName: this.name,
      lobbyName: this.lobby.name,
      lobbyType: this.lobby.type,
      isOpen: this.isOpen,
      isVisible: this.isVisible,
      maxPlayers: this.maxPlayers,
      playerCount: this.actors.size,
      seatsTaken: this.actors.size + this.pending.size,
      masterActorNumber: this.masterActor,
      listed: this._listed(),
      createdAt: this.createdAt,
    };
  }

  _updateListing() {
    if (this._internalState !== RoomInternalState.CREATED) {
      return;
    }
    // The framework replaces metadata as a whole, so it is always rebuilt.
    this.setMetadata(this._listingMetadata()).catch((e) => log.warn(`listing ${this.name}: ${e.message}`));
  }
}
