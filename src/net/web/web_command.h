#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/util/json.h"
#include "net/web/web_variables.h"

namespace quorvel {

// One call of a server function: its path, its form, and what to do with the reply.
class LMVWebCommand {
 public:
  using Responder = std::function<void(Json reply)>;

  // The form starts with the channel and the version, which every function wants.
  LMVWebCommand(std::string_view actionURI, const LMVWebVariables& ownVariables, Responder responder);

  const std::string& getActionURI() const { return actionURI_; }
  const LMVWebVariables& getVariables() const { return variables_; }

  // A reply that is empty, absurdly long or not JSON is logged and goes no further.
  void onRespond(std::string_view reply) const;

 private:
  std::string actionURI_;
  LMVWebVariables variables_;
  Responder responder_;
};

// Parses a web server's reply and hands it on, or logs why it cannot.
void readWebReply(std::string_view reply, const LMVWebCommand::Responder& responder);

}  // namespace quorvel
