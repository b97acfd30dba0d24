// The engine tests' loopback HTTP server, built into the framework tests as well.
#include "engine/net/TestHttpServer.cpp"
