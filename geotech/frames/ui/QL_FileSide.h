#pragma once
// The file side both program windows share: the file title, the question before modified data
// are lost, the closing questions and the import of old DOS data through an outside converter.
// Each window keeps its own document and desktop reading; it hands the differences (converter
// name, internal-error source, how to save and how to build a document from a converted file) as
// parameters.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace velt {

// The file name, "nepojmenovaný" while there is none.
std::string FileTitleOf(const std::string& FileName);
// The main window's caption: product, program and the file title in brackets.
std::string MainWindowCaption(const std::string& FileName);
// Whether Name has the extension Extension (given with its dot, compared without regard to the
// case of ASCII letters).
bool HasExtension(const std::string& Name, std::string_view Extension);

// Asks to save modified data (yes/no); Save runs on yes and answers whether the data are still
// modified afterwards. True when the caller may go on.
bool QuerySaveChangesOf(bool Modified, const std::string& FileTitle, const std::function<bool()>& Save);
// The closing question of a window not in dialog mode: without changes "really end?", with
// changes save yes/no/cancel. True when the window may close.
bool QueryCloseProgram(bool Modified, const std::string& FileTitle, const std::function<bool()>& Save);
// The closing question of a window in dialog mode: closing through OK hands the data over; any
// other way is asked. True when the window may close.
bool QueryCloseDialog(QWidget* Form);

// Runs the converter Converter (a file in the converter folder) on the old file Name and hands the
// converted file to ImportConverted. The converter is started directly with its standard input and
// output in temporary files, never through a command interpreter, from its own folder; the
// temporary files are removed in every case. Failures are shown; true when ImportConverted
// answered true. Unit names the internal error of a missing temporary folder.
bool ImportOldDataFile(const std::string& Name, const std::string& Converter, std::string_view Unit,
                       std::int32_t InternalErrorNumber, const std::function<bool(const std::string&)>& ImportConverted);

}  // namespace velt
