// The machine's own round trip, beside the room bench's: a process that
// echoes every byte it reads on a loopback socket, as small as a process can
// be. The driver times a probe through it during the window; what that
// takes at its 99th percentile is the floor of any server's on this machine
// at that moment (a loaded machine's scheduling).

import net from "node:net";

const server = net.createServer((socket) => {
  socket.setNoDelay(true);
  socket.on("data", (data) => socket.write(data));
  socket.on("error", () => {});
});
server.listen(0, "127.0.0.1", () => process.send({ port: server.address().port }));
process.on("disconnect", () => process.exit(0));
