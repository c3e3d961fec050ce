// Starts one room-server process: the framework's server with our two room
// types, the WebSocket transport with our frame limit, and in-memory or
// Redis presence, listings and room names.

import { Server, matchMaker } from "@colyseus/core";
import { RedisDriver } from "@colyseus/redis-driver";
import { RedisPresence } from "@colyseus/redis-presence";
import { WebSocketTransport } from "@colyseus/ws-transport";

import { serverTime } from "./clock.js";
import { context } from "./context.js";
import { GameRoom } from "./GameRoom.js";
import { Limits } from "./limits.js";
import { SummaryLog, excerpt, logger } from "./log.js";
import { MemoryNames, RedisNames } from "./names.js";
import { FileReports, RedisReports } from "./reports.js";
import { GAME_ROOM, SESSION_ROOM, SessionRoom } from "./SessionRoom.js";

const log = logger("server");
const refusedRequests = new SummaryLog(log, "refused HTTP requests");

export const PROTOCOL_VERSION = 1;

/**
 * Puts two checks in front of every HTTP request the framework answers: a
 * body longer than the largest real session request is refused with 413
 * (411 without a stated length) before any of it is read, and the address
 * the framework sees for the client is the connection's own, whatever
 * forwarding headers the request carries.
 * @param {import("node:http").Server} http
 */
function guardRequests(http) {
  const listeners = http.listeners("request");
  http.removeAllListeners("request");
  http.on("request", (req, res) => {
    delete req.headers["x-forwarded-for"];
    delete req.headers["x-client-ip"];
    req.headers["x-real-ip"] = req.socket.remoteAddress ?? "";
    const method = req.method ?? "GET";
    if (method !== "GET" && method !== "HEAD" && method !== "OPTIONS") {
      const stated = req.headers["content-length"];
      const length = stated === undefined ? undefined : Number(stated);
      const status = length === undefined ? (req.headers["transfer-encoding"] ? 411 : 0)
        : !Number.isSafeInteger(length) || length < 0 ? 400 : length > Limits.maxSessionRequestBytes ? 413 : 0;
      if (status !== 0) {
        const message = status === 413 ? `the request body is over ${Limits.maxSessionRequestBytes} bytes`
          : status === 411 ? "the request must state its length" : "bad content-length";
        refusedRequests.warn(`HTTP ${method} ${excerpt(req.url)} from ${req.socket.remoteAddress}: refused (${status} ${message})`);
        const body = JSON.stringify({ code: status, error: message });
        res.writeHead(status, { "content-type": "application/json", "content-length": Buffer.byteLength(body), connection: "close" });
        res.end(body, () => req.destroy());
        return;
      }
    }
    for (const listener of listeners) {
      listener.call(http, req, res);
    }
  });
}

/**
 * @param {object} config
 * @param {string} [config.host] address to listen on; loopback by default
 * @param {number} [config.port] 0 or absent: any free port
 * @param {string} [config.redisUrl] share presence, listings and names over this Redis
 * @param {string} [config.publicAddress] host:port clients reach this process at
 * @param {string[]} [config.appIds] accepted application ids; empty accepts any
 * @param {number} [config.pingInterval] ms between liveness pings of each socket
 * @param {string} [config.dataDir] where player reports are kept without Redis; "data" by default
 * @returns {Promise<{host: string, port: number, processId: string, shutdown: () => Promise<void>}>}
 */
export async function startServer(config = {}) {
  const host = config.host ?? "127.0.0.1";
  const redisUrl = config.redisUrl || undefined;
  context.names = redisUrl ? new RedisNames(redisUrl) : new MemoryNames();
  context.appIds = new Set(config.appIds ?? []);
  context.reports.store = redisUrl ? new RedisReports(redisUrl) : new FileReports(config.dataDir ?? "data");

  // Matchmaking over HTTP only opens sessions; every seat in a match room
  // is handed out by a session, which applies the room rules first.
  matchMaker.controller.exposedMethods = ["create"];

  const transport = new WebSocketTransport({
    maxPayload: Limits.maxFrame,
    pingInterval: config.pingInterval ?? 3000,
    pingMaxRetries: 2,
  });
  const server = new Server({
    transport,
    presence: redisUrl ? new RedisPresence(redisUrl) : undefined,
    driver: redisUrl ? new RedisDriver(redisUrl) : undefined,
    greet: false,
    // Rooms live on the process whose session created them; the seat tells
    // every joiner which process that is.
    selectProcessIdToCreateRoom: async () => matchMaker.processId,
    express: (app) => {
      app.get("/vesko/info", (req, res) => {
        res.json({ protocol: PROTOCOL_VERSION, processId: matchMaker.processId, serverTime: serverTime(), limits: Limits });
      });
    },
  });
  server.define(SESSION_ROOM, SessionRoom);
  server.define(GAME_ROOM, GameRoom);
  server.onShutdown(() => Promise.all([context.names.shutdown(), context.reports.store.shutdown()]));

  await server.listen(config.port ?? 0, host);
  guardRequests(transport.server);
  const port = transport.server.address().port;
  context.publicAddress = config.publicAddress || (redisUrl ? `${host}:${port}` : undefined);
  log.info(`process ${matchMaker.processId} on ${host}:${port}, ${redisUrl ? `redis ${redisUrl}` : "in-memory presence"}`
    + (context.publicAddress ? `, public address ${context.publicAddress}` : ""));
  return {
    host,
    port,
    processId: matchMaker.processId,
    shutdown: () => server.gracefullyShutdown(false),
  };
}
