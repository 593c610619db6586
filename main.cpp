// ORTHIX: the command line read, then an answer that ends at once or the
// drill on this machine's terminal, speaker, printer and history.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "run/immediate_answer.h"
#include "run/real_run.h"
#include "run/run_ending.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const auto parsed = orthix::parse_command_line(arguments);
  if (const auto* refusal = std::get_if<std::string>(&parsed))
    return orthix::finish_with(orthix::RunEnding::refusal(2, *refusal));
  const auto& command = std::get<orthix::CommandLine>(parsed);
  if (const auto answer = orthix::immediate_answer(command)) return orthix::finish_with(*answer);
  return orthix::run_drill(command);
}
