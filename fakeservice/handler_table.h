#pragma once
// The interfaces the fake service answers: one small handler per interface identifier, grouped
// by subsystem. A handler reads the call and the world, changes the world where the interface
// writes, and returns the result text.

#include "fakeservice/request.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace fake {

class World;

struct HandlerContext
{
    const Request &request;
    World &world;
    // Leaves a line in the service log (for example the SMS code a demo user has to type).
    std::function<void(const std::string &)> note;
    // The service's clock at this call: what handlers stamp on records, and the day slots are
    // offered from.
    std::time_t now;
};

// Returns the result text of one call (the "Code"/"Message" envelope).
using Handler = std::string (*)(HandlerContext &);

struct HandlerEntry
{
    const char *jkid;
    // The operation the client sends this interface by; any other is refused.
    Operation operation;
    Handler handler;
};

// The handler of jkid, or null when the service does not know the interface.
const HandlerEntry *findHandler(const std::string &jkid);

// The groups of the table.
// Version, login, registration and the account: RES_C001, RES_L000, RES_L001, S001, RES_T011,
// RES_T012, RES_T014, RES_T041.
const std::vector<HandlerEntry> &accountHandlers();
// Full records and bindings: D010, V010, RES_T020, RES_T021, RES_T022, RES_T030, RES_T031,
// RES_T032.
const std::vector<HandlerEntry> &bindingHandlers();
// Violations of a licence and of a vehicle, page by page, and processing one: X011, X020, X021.
const std::vector<HandlerEntry> &violationHandlers();
// Traffic news of a city: T084.
const std::vector<HandlerEntry> &newsHandlers();
// Payment orders: U002, U003 (and the bank page their addresses open).
const std::vector<HandlerEntry> &paymentHandlers();
// Service places, time slots and appointments: T070, T065, T061, T064, T066, T067.
const std::vector<HandlerEntry> &appointmentHandlers();
// Licence and vehicle applications, contact changes and their progress: D020, D022, D031, V020,
// V022, V031.
const std::vector<HandlerEntry> &businessHandlers();

// The current local time as "yyyy-MM-dd HH:mm:ss", the form of the service's time stamps.
std::string nowText();
// The local time t as "yyyy-MM-dd HH:mm:ss".
std::string timeText(std::time_t t);
// The local date days after the day of t, as "yyyy-MM-dd".
std::string dateText(std::time_t t, int days = 0);

} // namespace fake
