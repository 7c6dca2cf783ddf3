#pragma once

// Marker of every payload type carried by the event bus.
struct IEvent {};
