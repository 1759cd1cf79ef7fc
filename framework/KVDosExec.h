#pragma once
// Running an outside console program, such as a converter of old data, and reading the exit code
// that it writes into its result file.
//
// The program is started directly with its argument vector, never through a command interpreter
// and never from a command line pieced together from file names: a file name with blanks,
// quotes, "&" or ";" stays one argument and can never become a command. Standard input and
// output are redirected to the given files by the process itself.

#include <cstdint>
#include <string>
#include <vector>

namespace velt {

// Runs the program (trimmed; looked up in PATH when it holds no "/") with the trimmed non-empty
// arguments, its standard input read from the input file and its standard output written to the
// output file when those names are not empty, and waits without time limit for its end. It runs
// in the working folder when one is given (the redirected files are opened before it changes
// there). True exactly when it was started and ended normally with exit code 0.
// The close flag, show state and console title belonged to the console window of the original
// platform; here no console window is opened, and the program always ends with its own end.
bool ExecDosProgram(const std::string& program, const std::string& input_file,
                    const std::string& output_file, bool close_when_done,
                    std::uint16_t show_state, const std::string& console_title,
                    const std::vector<std::string>& arguments,
                    const std::string& working_folder = "");

// The code after the marker "DOSEXITCODE:" (any letter case, one separator after the colon) in
// the first line of the file that holds it; -1 when no line holds it. A file that cannot be
// opened raises EFOpenError; a code that is not an integer raises EConvertError.
std::int32_t ReadDosExitCode(const std::string& file_name);

// True, with the path, when the file or folder exists (the platform has no separate short form).
bool GetShortPathIfExists(const std::string& path, std::string& short_path);

// The text in double quotes when it holds a blank, else unchanged.
std::string QuoteIfBlank(const std::string& text);

}  // namespace velt
