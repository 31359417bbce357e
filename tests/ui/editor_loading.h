#pragma once
// A file loaded into an editor as the load buttons load it, waited for: the file is read on
// a worker thread and its lines go in by pieces.
#include <QPlainTextEdit>
#include <QtTest>
#include <optional>

#include "ui/editor_file.h"

namespace mk61x::testing {

// What the user is told of the load, once it has ended.
inline QString load_and_wait(QPlainTextEdit& editor, const QString& file_name,
                             ui::PartlyReadFiles* partly_read = nullptr) {
  std::optional<ui::EditorLoad> load;
  ui::load_file_into(
      editor, file_name, [&load](const ui::EditorLoad& ended) { load = ended; }, partly_read);
  if (!QTest::qWaitFor([&load] { return load.has_value(); }, 30'000)) return QStringLiteral("(the load never ended)");
  return load->message;
}

}  // namespace mk61x::testing
