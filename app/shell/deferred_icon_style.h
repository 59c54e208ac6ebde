// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// The platform's style, but for the icons of the bars' extension buttons,
// which show only when a bar is too narrow for its items: they are asked of
// the style on their first drawing. The style reads them through
// QIcon::addFile, whose first use loads every image-format plugin to ask
// which of them reads PNG; the menu bar asks for its icon as it is built.
class DeferredIconStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
