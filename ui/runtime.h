#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace ui {

class RandomSource;
class MessageBox;
class ProcessEnd;

// An error of the runtime: a caption read as a number that is none, or a floating-point
// step that overflowed or had no valid result. It unwinds the handler that raised it, and
// every handler called from it, up to the event that started it (see guarded()).
class RuntimeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

void randomize();
float rnd();
// Modal, titled with the program's title.
void msgBox(const QString &text);
void setProgramTitle(const QString &title);

// Ends the process. The real end never returns; code is shaped so that calling end()
// is the last thing on its path, which keeps a test's recording end() faithful too.
void end(int status = 0);
bool ended();

// Runs one toolkit event's handler. A RuntimeError never crosses into the toolkit's
// dispatch: it is reported in a message box and ends the process with status 1.
void guarded(const std::function<void()> &handler);

// Test seams; nullptr restores the real service. Also clears the ended() flag.
void setRandomSource(RandomSource *source);
void setMessageBox(MessageBox *box);
void setProcessEnd(ProcessEnd *end);

} // namespace ui
