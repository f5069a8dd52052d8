#pragma once
// The month as one line of JSON: the header, the month buttons and the 42 cells.
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "view/window_model.h"

namespace luach {

// Writes one month after another into a buffer it keeps, so a long run allocates once.
class JsonWriter {
 public:
  // The month `m`, computed against the Hebrew year of `inForce`, as one line of JSON.
  // The text stays valid until the next call.
  std::string_view Write(const WindowModel& m, int inForce);

 private:
  rapidjson::StringBuffer buffer_;
  rapidjson::Writer<rapidjson::StringBuffer> writer_;
};

}  // namespace luach
