// Writes the window's icon as the PNG files of the icon theme's sizes:
//   mk61x_icon_sizes ICON FOLDER SIZE...   makes FOLDER/<SIZE>x<SIZE>/mk61x.png
// Every size is a whole multiple of the picture's own, enlarged pixel for pixel, so the
// drawing stays as sharp as it was drawn.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: mk61x_icon_sizes ICON FOLDER SIZE...\n");
    return 2;
  }
  const QImage icon(QString::fromLocal8Bit(argv[1]));
  if (icon.isNull() || icon.width() != icon.height()) {
    std::fprintf(stderr, "mk61x_icon_sizes: %s is not a square picture\n", argv[1]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = QString::fromLocal8Bit(argv[i]).toInt();
    if (size <= 0 || size % icon.width() != 0) {
      std::fprintf(stderr, "mk61x_icon_sizes: %s is no whole multiple of %d\n", argv[i], icon.width());
      return 1;
    }
    const QString folder = QStringLiteral("%1/%2x%2").arg(QString::fromLocal8Bit(argv[2])).arg(size);
    const QString file = folder + QStringLiteral("/mk61x.png");
    if (!QDir().mkpath(folder) ||
        !icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(file, "PNG")) {
      std::fprintf(stderr, "mk61x_icon_sizes: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
