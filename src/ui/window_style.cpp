/*
 * Wraps Qt's "Windows" style in a proxy that answers six size queries itself and passes the others
 * on, then installs it with its palette for the whole application.
 */
#include "ui/window_style.h"

#include <QProxyStyle>
#include <QStyleFactory>

namespace mk61x::ui {
namespace {

class WindowStyle final : public QProxyStyle {
 public:
  WindowStyle() : QProxyStyle(QStyleFactory::create("Windows")) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: return kMarkSize;
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing: return kMarkSpacing;
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

 private:
  static constexpr int kMarkSize = 13;
  // In a 40-pixel check box the 13-pixel mark and this gap leave about 25 pixels for the caption.
  static constexpr int kMarkSpacing = 2;
};

}  // namespace

void use_window_style(QApplication& application) {
  auto* style = new WindowStyle;  // the application takes it over
  application.setStyle(style);
  application.setPalette(style->standardPalette());
}

}  // namespace mk61x::ui
