/*
 * Runs a database tree behind a loopback listener and supplies its two callbacks: one turns a
 * token into a parent id, the other notes refusals. Both share state with the test under one
 * mutex.
 */
#include "tests/support/LoopbackDatabase.h"

#include <stdexcept>

namespace testing_support {

// The callbacks use members declared before the tree and server, which therefore exist first and
// are destroyed last.
LoopbackDatabase::LoopbackDatabase(std::chrono::milliseconds pingTimeout)
    : tree_(
          [this](const std::string& token) -> std::optional<std::string> {
              std::lock_guard lock(mutex_);
              auto it = parents_.find(token);
              if (it == parents_.end()) return std::nullopt;
              return it->second;
          },
          [this](const std::string& op, const std::string& path, const std::string&) {
              std::lock_guard lock(mutex_);
              refusals_.push_back(op + " " + path);
          }),
      server_(tree_, pingTimeout) {
    // Port 0 lets the system choose a free port.
    if (server_.Start(0) < 0) throw std::runtime_error("the loopback database cannot listen");
}

LoopbackDatabase::~LoopbackDatabase() { server_.Stop(); }

void LoopbackDatabase::AddParent(const std::string& token, const std::string& parentId) {
    std::lock_guard lock(mutex_);
    // Adding a known token again replaces its parent.
    parents_[token] = parentId;
}

std::vector<std::string> LoopbackDatabase::Refusals() const {
    std::lock_guard lock(mutex_);
    return refusals_;
}

} // namespace testing_support
