#pragma once
// Inside the calculator: the parts its door keeps out of the faces' sight. The calculator's
// own files, its tests and tools include this; the faces cannot, since it names the layers
// below the door.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "engine/hiOrv61.h"
#include "engine/history.h"
#include "text/listing_builder.h"
#include "text/text_preprocessor.h"

namespace mk61x {

struct Calculator::Core {
  THIOrv61 engine;
  TextPreprocessor preprocessor;
  ListingBuilder listing;

  mutable std::mutex lists;  // program, registers, register_count and last_output
  std::vector<std::string> program;
  // The text the program was stored from, its lines joined by LF; nothing for a program
  // stored as a list.
  std::optional<std::string> program_text;
  std::vector<std::string> registers;
  std::int32_t register_count = 0;
  std::optional<double> last_output;
  // The line of the program text (from 1) each step came from; nothing for a program list
  // stored as it is, whose step n is its line n + 1.
  std::optional<std::vector<std::size_t>> step_lines;
  // The codes the runs that keep a history executed (RunRequest::keep_history).
  History history;

  // What the next run takes for a box whose text equals the request's datum: the step and
  // the stack as the last run ended (all 0 at first), rounded to doubles.
  RunStart carried;

  // Carries the step and the stack as the engine left them, with the angle unit given.
  void carry_from_engine(Angle angle);
  // The program := `codes`, with the text it was stored from (the editor's lines joined by
  // LF) and the line each step came from; neither for a program list stored as it is. All
  // three at once, under the lists' lock.
  void set_program(std::vector<std::string> codes, std::optional<std::string> text = std::nullopt,
                   std::optional<std::vector<std::size_t>> lines = std::nullopt);
};

// The first `most` items of a list: what the engine reads of a program or register list.
std::vector<std::string> first_items(const std::vector<std::string>& items, std::size_t most);

}  // namespace mk61x
