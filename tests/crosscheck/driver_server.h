// The cross-check drivers' main. A driver defines DriverMain; started as
// `driver ARGS...` it runs DriverMain once, as before. Started as
// `driver --serve` it reads requests on its standard input and answers each
// from a child process forked for it (driver_server.py speaks the protocol):
// the child runs DriverMain with the request's arguments, input and
// environment, and exits as a started driver would (leak checks included),
// while the costs of starting a process (loading, relocations, the
// sanitizers' set-up, static initialisers) are paid once for all requests.
#pragma once

int DriverMain(int argc, char** argv);
