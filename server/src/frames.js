// The shape check of a frame a client sent, done before the framework reads
// it: the header numbers and strings of PROTOCOL.md section 3 and the
// MessagePack value after them. The framework's own reader prints a stack
// trace for a broken value and answers a broken request as if it were a
// failed handler; a frame this check refuses never reaches it. What the
// check read (the message type and value) is kept, so that the relay of
// events need not read the frame a second time.

import { unpack } from "msgpackr";

const ROOM_DATA = 0x0d;
const ROOM_REQUEST = 0x15;
const CODE_MASK = 0x1f;

/** Bytes after a header number's prefix byte; undefined: not a header number. */
function numberWidth(prefix) {
  if (prefix < 0x80 || prefix >= 0xe0) {
    return 0;
  }
  switch (prefix) {
    case 0xcc: case 0xd0: return 1;
    case 0xcd: case 0xd1: return 2;
    case 0xce: case 0xd2: case 0xca: return 4;
    case 0xcf: case 0xd3: case 0xcb: return 8;
    default: return undefined;
  }
}

function skipNumber(buffer, it) {
  const width = numberWidth(buffer[it.offset]);
  if (width === undefined || it.offset + 1 + width > buffer.length) {
    throw new Error(`no header number at byte ${it.offset}`);
  }
  it.offset += 1 + width;
}

function isString(prefix) {
  return (prefix > 0xa0 && prefix < 0xc0) || prefix === 0xd9 || prefix === 0xda || prefix === 0xdb;
}

function skipString(buffer, it) {
  const prefix = buffer[it.offset];
  let length;
  let head = 1;
  if (prefix < 0xc0) {
    length = prefix & 0x1f;
  } else if (prefix === 0xd9 && it.offset + 2 <= buffer.length) {
    length = buffer.readUInt8(it.offset + 1);
    head = 2;
  } else if (prefix === 0xda && it.offset + 3 <= buffer.length) {
    length = buffer.readUInt16LE(it.offset + 1);
    head = 3;
  } else if (prefix === 0xdb && it.offset + 5 <= buffer.length) {
    length = buffer.readUInt32LE(it.offset + 1);
    head = 5;
  }
  if (length === undefined || it.offset + head + length > buffer.length) {
    throw new Error(`the header string at byte ${it.offset} runs past the frame`);
  }
  it.offset += head + length;
}

/** A message type: a header string (its text), or a header number (undefined). */
function readType(buffer, it) {
  if (it.offset >= buffer.length) {
    throw new Error("the frame ends before its type");
  }
  if (!isString(buffer[it.offset])) {
    skipNumber(buffer, it);
    return undefined;
  }
  const start = it.offset;
  skipString(buffer, it);
  const head = buffer[start] < 0xc0 ? 1 : buffer[start] === 0xd9 ? 2 : buffer[start] === 0xda ? 3 : 5;
  return buffer.toString("utf8", start + head, it.offset);
}

/**
 * @typedef {object} CheckedFrame
 * @property {string} [problem] why the frame cannot be read; absent when it can
 * @property {number} code the frame code
 * @property {string} [type] the message type of a message or request, when it is a string
 * @property {any} [value] its MessagePack value (undefined when it has none)
 */

/**
 * Checks a client's frame and keeps what it read. Frames other than
 * messages and requests carry nothing this server reads.
 * @param {Buffer} buffer
 * @returns {CheckedFrame}
 */
export function checkFrame(buffer) {
  if (!buffer || buffer.length === 0) {
    return { problem: "an empty frame", code: -1 };
  }
  const code = buffer[0] & CODE_MASK;
  if (code !== ROOM_DATA && code !== ROOM_REQUEST) {
    return { code };
  }
  const it = { offset: 1 };
  try {
    if (code === ROOM_REQUEST) {
      skipNumber(buffer, it);
    }
    const type = readType(buffer, it);
    const value = it.offset < buffer.length ? unpack(buffer.subarray(it.offset)) : undefined;
    return { code, type, value };
  } catch (e) {
    return { problem: e.message, code };
  }
}

export const FrameCode = Object.freeze({ ROOM_DATA, ROOM_REQUEST });
