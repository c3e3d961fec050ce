#pragma once
// The request view of suggestions and accusations lives with the other
// interaction views.

#include "views/match/interaction/RequestView.h"
