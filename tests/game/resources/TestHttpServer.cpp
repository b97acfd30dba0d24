// The engine tests' loopback HTTP server, built into the game tests as well (the core tests build their own).
#include "engine/net/TestHttpServer.cpp"
