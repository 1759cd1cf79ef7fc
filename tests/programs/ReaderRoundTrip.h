#pragma once
// The Read of a reader's ranged field (ReaderBounds.h) for an object that stores itself: a right
// object gets the value in its field, is written as a job writes it and read back as a job reads
// it, and the answer is the text the reader refused it with ("" when it took it).

#include "FClasses.h"
#include "RtlStreams.h"
#include "../support/ReaderBounds.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velt::test {

// What reading Stored back answers: "" when its reader takes it, else the refusal's text.
inline std::string ReadBackAnswer(const TVeltObject& Stored) {
  TMemoryStream stream;
  WriteObject(stream, &Stored, 0);
  stream.SetPosition(0);
  try {
    return ReadObject(stream, 0) ? std::string() : std::string("nic nepřečteno");
  } catch (const std::exception& e) {
    return e.what();
  }
}

// The whole number a stored field holds for a case's Value: the value itself, and for the case of
// no number (which a whole field cannot hold) the least number, outside every range a count has.
inline std::int32_t StoredWhole(double Value) {
  return std::isnan(Value) ? std::numeric_limits<std::int32_t>::min() : static_cast<std::int32_t>(Value);
}

// A field of an object of type T: Make gives a right object, Set puts the value into the field.
template <class T>
TReaderField StoredField(std::string Caption, const TEntryRange& Range, double Step,
                         std::function<void(T&, double)> Set,
                         std::function<std::unique_ptr<T>()> Make = [] { return std::make_unique<T>(); }) {
  return {std::move(Caption), Range, Step, [Set = std::move(Set), Make = std::move(Make)](double Value) {
            const std::unique_ptr<T> object = Make();
            Set(*object, Value);
            return ReadBackAnswer(*object);
          }};
}

// A field of a record of type T that is no stored object of its own (a wall's shape), written and
// read back by the record's own Store and Load: Reset makes a right record, Set puts the value in.
template <class T>
TReaderField RecordField(std::string Caption, const TEntryRange& Range, double Step, void (*Reset)(T&),
                         std::function<void(T&, double)> Set, void (*Store)(TStream&, const T&),
                         void (*Load)(TStream&, T&), TFieldStore Kept = TFieldStore::Real) {
  return {std::move(Caption), Range, Step,
          [=](double Value) {
            T record{};
            Reset(record);
            Set(record, Value);
            TMemoryStream stream;
            Store(stream, record);
            stream.SetPosition(0);
            T read{};
            try {
              Load(stream, read);
            } catch (const std::exception& e) {
              return std::string(e.what());
            }
            return std::string();
          },
          Kept};
}

// As ExpectReaderBounds for the coordinates of a row of points, whose own reader refuses a point
// that is no number before the field's reader sees it: every case but that one.
inline void ExpectRowPointBounds(const std::vector<TReaderField>& Fields) { ExpectReaderBounds(Fields, false); }

}  // namespace velt::test
