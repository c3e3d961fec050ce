// The frame codec of PROTOCOL.md, written from the document rather than
// from the framework, so that the tests check the document too.

import { Packr, Unpackr } from "msgpackr";

// Plain MessagePack maps and arrays, as any MessagePack library writes them.
const packr = new Packr({ useRecords: false, variableMapSize: true });
const unpackr = new Unpackr({ useRecords: false, mapsAsObjects: true });

export const Code = Object.freeze({
  JOIN_ROOM: 10,
  ERROR: 11,
  LEAVE_ROOM: 12,
  ROOM_DATA: 13,
  ROOM_DATA_BYTES: 17,
  PING: 18,
  ROOM_REQUEST: 21,
  ROOM_RESPONSE: 22,
});

export const Status = Object.freeze({ OK: 0, REJECTED: 1, ERROR: 2 });

/** A header number: a MessagePack-like prefix with little-endian bytes. */
export function encodeNumber(n) {
  if (!Number.isInteger(n) || n < 0) {
    throw new Error(`header numbers here are unsigned integers: ${n}`);
  }
  if (n < 0x80) {
    return Buffer.from([n]);
  }
  if (n < 0x100) {
    return Buffer.from([0xcc, n]);
  }
  if (n < 0x10000) {
    const b = Buffer.alloc(3);
    b[0] = 0xcd;
    b.writeUInt16LE(n, 1);
    return b;
  }
  const b = Buffer.alloc(5);
  b[0] = 0xce;
  b.writeUInt32LE(n, 1);
  return b;
}

export function decodeNumber(buf, it) {
  const prefix = buf[it.offset++];
  let value;
  if (prefix < 0x80) {
    value = prefix;
  } else if (prefix === 0xcc) {
    value = buf.readUInt8(it.offset);
    it.offset += 1;
  } else if (prefix === 0xcd) {
    value = buf.readUInt16LE(it.offset);
    it.offset += 2;
  } else if (prefix === 0xce) {
    value = buf.readUInt32LE(it.offset);
    it.offset += 4;
  } else if (prefix === 0xd0) {
    value = buf.readInt8(it.offset);
    it.offset += 1;
  } else if (prefix === 0xd1) {
    value = buf.readInt16LE(it.offset);
    it.offset += 2;
  } else if (prefix === 0xd2) {
    value = buf.readInt32LE(it.offset);
    it.offset += 4;
  } else if (prefix >= 0xe0) {
    value = prefix - 0x100;
  } else {
    throw new Error(`unexpected number prefix 0x${prefix.toString(16)}`);
  }
  return value;
}

/** A header string: fixstr / str8 / str16 / str32 prefixes, little-endian lengths. */
export function encodeString(s) {
  const bytes = Buffer.from(s, "utf8");
  let head;
  if (bytes.length < 0x20) {
    head = Buffer.from([0xa0 | bytes.length]);
  } else if (bytes.length < 0x100) {
    head = Buffer.from([0xd9, bytes.length]);
  } else if (bytes.length < 0x10000) {
    head = Buffer.alloc(3);
    head[0] = 0xda;
    head.writeUInt16LE(bytes.length, 1);
  } else {
    head = Buffer.alloc(5);
    head[0] = 0xdb;
    head.writeUInt32LE(bytes.length, 1);
  }
  return Buffer.concat([head, bytes]);
}

export function decodeString(buf, it) {
  const prefix = buf[it.offset++];
  let length;
  if ((prefix & 0xe0) === 0xa0) {
    length = prefix & 0x1f;
  } else if (prefix === 0xd9) {
    length = buf.readUInt8(it.offset);
    it.offset += 1;
  } else if (prefix === 0xda) {
    length = buf.readUInt16LE(it.offset);
    it.offset += 2;
  } else if (prefix === 0xdb) {
    length = buf.readUInt32LE(it.offset);
    it.offset += 4;
  } else {
    throw new Error(`unexpected string prefix 0x${prefix.toString(16)}`);
  }
  const s = buf.toString("utf8", it.offset, it.offset + length);
  it.offset += length;
  return s;
}

export function pack(value) {
  return packr.pack(value);
}

export function unpack(bytes) {
  return unpackr.unpack(bytes);
}

export function encodeData(type, payload) {
  const parts = [Buffer.from([Code.ROOM_DATA]), encodeString(type)];
  if (payload !== undefined) {
    parts.push(pack(payload));
  }
  return Buffer.concat(parts);
}

export function encodeRequest(requestId, type, payload) {
  const parts = [Buffer.from([Code.ROOM_REQUEST]), encodeNumber(requestId), encodeString(type)];
  if (payload !== undefined) {
    parts.push(pack(payload));
  }
  return Buffer.concat(parts);
}

/** Decodes one server frame into {code, ...fields}. */
export function decodeFrame(buf) {
  const code = buf[0];
  const it = { offset: 1 };
  switch (code) {
    case Code.JOIN_ROOM: {
      const tokenLength = buf[it.offset++];
      const token = buf.toString("utf8", it.offset, it.offset + tokenLength);
      it.offset += tokenLength;
      const serializerLength = buf[it.offset++];
      const serializer = buf.toString("utf8", it.offset, it.offset + serializerLength);
      it.offset += serializerLength;
      const handshakeLength = decodeNumber(buf, it);
      it.offset += handshakeLength;
      return { code, token, serializer, handshakeLength, trailing: buf.length - it.offset };
    }
    case Code.ERROR:
      return { code, errorCode: decodeNumber(buf, it), message: decodeString(buf, it) };
    case Code.ROOM_DATA: {
      const type = decodeString(buf, it);
      return { code, type, payload: it.offset < buf.length ? unpack(buf.subarray(it.offset)) : undefined };
    }
    case Code.ROOM_RESPONSE: {
      const requestId = decodeNumber(buf, it);
      const status = buf[it.offset++];
      return { code, requestId, status, payload: it.offset < buf.length ? unpack(buf.subarray(it.offset)) : undefined };
    }
    default:
      return { code, rest: buf.subarray(1) };
  }
}
