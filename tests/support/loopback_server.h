#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/http.h"

namespace test {

// A real HTTP server on a free port of 127.0.0.1, which records what it is asked and answers as it is told.
//
//     LoopbackServer server;
//     server.On("/time", {.body = "20260310120000"});
//     Http::Send({.url = server.Url("/time")});
class LoopbackServer {
public:
    struct Request {
        // Names compare without regard to case; empty when absent.
        std::string Header(std::string_view name) const;

        std::string method;
        std::string path;
        // The path and the query, as they were sent.
        std::string target;
        // Decoded, from the query and from a form.
        std::map<std::string, std::string> parameters;
        Http::Fields headers;
        std::string body;
        // Of the answer, once the server has chosen it.
        int status = 0;
    };

    struct Reply {
        int status = 200;
        std::string body;
        Http::Fields headers;
        // Sends nothing until ReleaseStalls or the server's end.
        bool stalls = false;
        // Sends the headers and half of the body first.
        bool stallsMidway = false;
    };

    LoopbackServer();
    ~LoopbackServer();

    // "http://127.0.0.1:PORT" and the path.
    std::string Url(std::string_view path = {}) const;
    // An address that refuses connections.
    static std::string DeadUrl();

    // The answer to any method on that path, from now on. The path "*" stands for all others, which otherwise get 404.
    void On(std::string path, Reply reply);
    // The function runs on a thread of the server.
    void Answer(std::string path, std::function<Reply(const Request&)> answer);
    // Ends the stalls under way; later requests stall again.
    void ReleaseStalls();

    // In the order of arrival: all of them, or those for one path.
    std::vector<Request> Requests(std::string_view path = {}) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace test
