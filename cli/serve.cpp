// paxelon-cli serve [--port N] [--host ADDR]: the designer over HTTP, from
// the same asset table and with the same resolution as the desktop host, so
// that it runs in any browser (and in the browser tests).
#include <httplib.h>
#include <pthread.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "command.h"
#include "host/assets/builtin.h"
#include "host/assets/resolve.h"

namespace paxelon::cli {
namespace {

constexpr int kDefaultPort = 5173;

struct ServeArgs {
  std::string host = "127.0.0.1";
  int port = kDefaultPort;
  bool help = false;
};

bool parse_port(std::string_view text, int& port) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  return ec == std::errc() && end == text.data() + text.size() && port >= 0 && port <= 65535;
}

bool parse_serve_args(std::span<const std::string_view> args, ServeArgs& out, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "-h" || arg == "--help") {
      out.help = true;
      return true;
    }
    if (arg != "--port" && arg != "--host") {
      error = "unknown argument '" + std::string(arg) + "' (see --help)";
      return false;
    }
    if (i + 1 == args.size() || args[i + 1].empty()) {
      error = std::string(arg) + " needs a value";
      return false;
    }
    const std::string_view value = args[++i];
    if (arg == "--host") {
      out.host = value;
    } else if (!parse_port(value, out.port)) {
      error = "--port wants a number from 0 to 65535, got '" + std::string(value) + "'";
      return false;
    }
  }
  return true;
}

bool is_loopback(const std::string& host) {
  return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

std::string address(const std::string& host, int port) {
  const bool ipv6 = host.find(':') != std::string::npos;
  return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
}

void answer(const httplib::Request& request, httplib::Response& response) {
  assets::Reply reply = assets::answer(assets::builtin_store(), request.target);
  if (!reply.diagnostic.empty()) {
    std::fprintf(stderr, "paxelon-cli: serve: %s\n", reply.diagnostic.c_str());
  }
  response.status = reply.status;
  // Every build changes the table; browsers must not keep stale files.
  response.set_header("Cache-Control", "no-cache");
  response.set_header("X-Content-Type-Options", "nosniff");
  // A content provider with a known length is sent as it is: the library
  // would otherwise Brotli-compress every text answer again, at quality 11,
  // on each request (seconds for the runtime chunk).
  const size_t length = reply.body.size();
  if (length == 0) {
    response.set_content(reply.body, assets::header_value(reply.type));
    return;
  }
  auto body = std::make_shared<std::string>(std::move(reply.body));
  response.set_content_provider(length, assets::header_value(reply.type),
                                [body](size_t offset, size_t size, httplib::DataSink& sink) {
                                  return sink.write(body->data() + offset,
                                                    std::min(size, body->size() - offset));
                                });
}

// SIGINT and SIGTERM stop the server from a thread of its own (stop() is not
// async-signal-safe); the signals are blocked everywhere else.
void stop_on_signals(httplib::Server& server) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread([&server, signals] {
    int received = 0;
    sigwait(&signals, &received);
    server.stop();
  }).detach();
}

int run_serve(std::span<const std::string_view> args) {
  ServeArgs serve;
  std::string error;
  if (!parse_serve_args(args, serve, error)) return fail("serve: " + error);
  if (serve.help) return show_help(kServeCommand);

  httplib::Server server;
  // SO_REUSEADDR only: a restart may take the port at once, but a second
  // server may not share it (the library's default adds SO_REUSEPORT).
  server.set_socket_options([](socket_t sock) {
    const int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  server.Get(".*", answer);
  stop_on_signals(server);
  int port = serve.port;
  if (port == 0) {
    port = server.bind_to_any_port(serve.host);
  } else if (!server.bind_to_port(serve.host, port)) {
    port = -1;
  }
  if (port < 0) {
    return fail("serve: cannot listen on " + address(serve.host, serve.port) +
                " (address in use or not on this machine)");
  }
  if (!is_loopback(serve.host)) {
    std::fprintf(stderr, "paxelon-cli: serve: listening on %s: other machines can reach it\n",
                 serve.host.c_str());
  }
  std::printf("Paxelon designer: %s\n", address(serve.host, port).c_str());
  std::fflush(stdout);
  if (!server.listen_after_bind()) return fail("serve: the server stopped on an error");
  return 0;
}

}  // namespace

const Command kServeCommand{
    "serve",
    "serve [--port N] [--host ADDR]",
    "  Serves the designer over HTTP on 127.0.0.1 (port 5173 unless --port says\n"
    "  otherwise; 0 picks a free port) and prints its address. --host binds\n"
    "  another address, which lets other machines reach it. Ctrl-C stops it.\n",
    run_serve,
};

}  // namespace paxelon::cli
