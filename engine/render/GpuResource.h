#pragma once
// What a renderer back-end keeps on a CPU-side resource (a mesh's buffers, a
// texture object). Owned by the resource and freed with it; the back-end's
// subclass decides how its GPU objects go away (the GL back-end queues them
// for deletion on its own thread and context).

namespace Engine {

class GpuResource {
public:
  virtual ~GpuResource() = default;
};

}  // namespace Engine
