#pragma once
// Names of HTTP status codes as callers compare them: 400 "BadRequest",
// 401 "Unauthorized", 404 "NotFound", 500 "InternalServerError"...

#include <string>

namespace Engine::Net {

// The name of a status code, or the number as text for codes without one.
std::string HttpStatusName(int statusCode);

}  // namespace Engine::Net
