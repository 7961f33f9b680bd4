#include "ui/Unit1.h"

#include <QEvent>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QShowEvent>
#include <algorithm>
#include <exception>

#include "chart/drawing.h"
#include "model/backbone.h"
#include "model/curves.h"
#include "model/export.h"
#include "model/outputs.h"
#include "model/presets.h"
#include "ui/jpeg.h"

namespace orlith {

namespace {

template <typename Widget>
Widget* place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    widget->setGeometry(left, top, width, height);
    return widget;
}

// Labels grow to their text, as where the width was measured with another font.
QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top, int width,
              int height) {
    QLabel* shown = place(new QLabel(text, parent), name, left, top, width, height);
    shown->resize(std::max(width, shown->sizeHint().width()), height);
    return shown;
}

QLineEdit* edit(QWidget* parent, const char* name, const char* text, int left, int top, int width,
                int height) {
    return place(new QLineEdit(text, parent), name, left, top, width, height);
}

QPushButton* button(QWidget* parent, const char* name, const char* text, int left, int top,
                    int width, int height) {
    return place(new QPushButton(text, parent), name, left, top, width, height);
}

// Drop-down lists from which the user picks but cannot type.
QComboBox* droplist(QWidget* parent, const char* name, const QStringList& items, int left, int top,
                    int width, int height) {
    auto* box = place(new QComboBox(parent), name, left, top, width, height);
    box->setEditable(false);
    box->addItems(items);
    return box;
}

QLineEdit* outputedit(QWidget* page, const char* name, int left, int top, int width) {
    QLineEdit* field = edit(page, name, "", left, top, width, 22);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 0));
    field->setPalette(palette);
    return field;
}

QLabel* picture(QWidget* page, const char* name, const char* resource) {
    QFile file(resource);
    file.open(QIODevice::ReadOnly);
    const QImage image = decodejpeg(file.readAll());
    QLabel* shown = place(new QLabel(page), name, 8, 8, image.width(), image.height());
    shown->setPixmap(QPixmap::fromImage(image));
    return shown;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8("Brenlow-混凝土材料单轴本构(中国规范)"));
    QFont font("Arial");
    font.setPixelSize(11);
    setFont(font);
    setBackgroundRole(QPalette::Window);
    // At 257, 90 with an outer size of 675 x 622: the client area of a window
    // with the common 4-pixel border and 19-pixel caption.
    move(257, 90);
    resize(667, 595);
    reporterror = [this](const QString& message) {
        QMessageBox box(QMessageBox::Critical, kApplicationTitle, message, QMessageBox::Ok, this);
        box.exec();
    };
    readseparator();
    createcontrols();
    settaborder();
    connectevents();
}

TForm1::~TForm1() = default;

void TForm1::createcontrols() {
    // In creation order: a later sibling lies above an earlier one.
    Label8 = label(this, "Label8", "curve type", 248, 16, 52, 14);
    GroupBox1 =
        place(new QGroupBox("concrete model information", this), "GroupBox1", 8, 8, 233, 265);
    Label1 = label(GroupBox1, "Label1", "concrete class", 16, 24, 72, 14);
    Label2 = label(GroupBox1, "Label2", "comprs strength", 16, 48, 79, 14);
    Label3 = label(GroupBox1, "Label3", "tensile strength", 16, 72, 74, 14);
    Label9 = label(GroupBox1, "Label9", "unit system", 16, 120, 55, 14);
    Label4 = label(GroupBox1, "Label4", "elastic modul", 24, 96, 62, 14);
    QStringList classes;
    for (const ClassPreset& preset : classpresets)
        classes << QString::fromLatin1(preset.name.data(), static_cast<int>(preset.name.size()));
    ComboBox1 = droplist(GroupBox1, "ComboBox1", classes, 104, 16, 113, 22);
    ComboBox1->setCurrentIndex(2);
    Edit1 = edit(GroupBox1, "Edit1", "20", 104, 40, 113, 22);
    Edit2 = edit(GroupBox1, "Edit2", "2.0", 104, 64, 113, 22);
    Button1 = button(GroupBox1, "Button1", "input", 8, 192, 65, 25);
    Button2 = button(GroupBox1, "Button2", "make curve", 80, 192, 65, 25);
    Button4 = button(GroupBox1, "Button4", "output data", 152, 192, 65, 25);
    ComboBox4 = droplist(GroupBox1, "ComboBox4", {"N mm"}, 104, 112, 113, 22);
    Edit3 = edit(GroupBox1, "Edit3", "20000", 104, 88, 113, 22);
    Button3 = button(GroupBox1, "Button3", "Export txt file", 80, 224, 139, 25);

    Panel1 = place(new QFrame(this), "Panel1", 248, 40, 409, 233);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Image1 = place(new ChartImage(Panel1), "Image1", 1, 1, 407, 231);

    ComboBox3 = droplist(this, "ComboBox3", {"compress", "tensile"}, 328, 8, 329, 22);

    PageControl2 = place(new QTabWidget(this), "PageControl2", 8, 280, 649, 305);
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName("TabSheet3");
    PageControl2->addTab(TabSheet2, "Basic Relationship");
    PageControl2->addTab(TabSheet3, "Strength Loss");
    PageControl2->setCurrentIndex(0);

    Image2 = picture(TabSheet2, "Image2", ":/pictures/basic.jpg");
    Edit6 = outputedit(TabSheet2, "Edit6", 113, 110, 67);
    Edit7 = outputedit(TabSheet2, "Edit7", 254, 56, 67);
    Edit8 = outputedit(TabSheet2, "Edit8", 254, 80, 67);
    Edit9 = outputedit(TabSheet2, "Edit9", 391, 56, 67);
    Edit10 = outputedit(TabSheet2, "Edit10", 391, 80, 67);
    Edit11 = outputedit(TabSheet2, "Edit11", 254, 144, 67);
    Edit12 = outputedit(TabSheet2, "Edit12", 254, 168, 67);
    Edit13 = outputedit(TabSheet2, "Edit13", 391, 144, 67);
    Edit14 = outputedit(TabSheet2, "Edit14", 391, 168, 67);

    Image3 = picture(TabSheet3, "Image3", ":/pictures/strengthloss.jpg");
    Edit15 = outputedit(TabSheet3, "Edit15", 64, 34, 73);
    Edit16 = outputedit(TabSheet3, "Edit16", 64, 64, 73);
    Edit17 = outputedit(TabSheet3, "Edit17", 228, 34, 73);
    Edit18 = outputedit(TabSheet3, "Edit18", 228, 64, 73);
    Edit19 = outputedit(TabSheet3, "Edit19", 80, 96, 57);
    Edit20 = outputedit(TabSheet3, "Edit20", 236, 96, 64);

    // The edit fields and lists would ask for a particular Chinese input
    // method on focus; there is no such request to make here.
}

void TForm1::settaborder() {
    const QWidget* chain[] = {
        ComboBox1, Edit1,        Edit2,  Button1, Button2, Button4, ComboBox4, Edit3,  Button3,
        ComboBox3, PageControl2, Edit6,  Edit7,   Edit8,   Edit9,   Edit10,    Edit11, Edit12,
        Edit13,    Edit14,       Edit15, Edit16,  Edit17,  Edit18,  Edit19,    Edit20};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(chain[i - 1]), const_cast<QWidget*>(chain[i]));
}

void TForm1::connectevents() {
    // Attached after the initial texts are in place, so loading runs nothing.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Button1Click(); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] { ComboBox3Change(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    Image1->onpress = [this](Qt::MouseButton b, QPoint at) { Image1MouseDown(b, at); };
    Image1->onmove = [this](QPoint at) { Image1MouseMove(at); };
    Image1->onrelease = [this](Qt::MouseButton b, QPoint at) { Image1MouseUp(b, at); };
}

QString TForm1::errortext(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar('.')) return message + ".";
    return message;
}

template <typename Body>
void TForm1::guarded(Body&& body) {
    // No exception may leave a handler: Qt's event dispatch cannot carry one.
    QString message;
    try {
        body();
        return;
    } catch (const std::exception& failure) {
        message = QString::fromUtf8(failure.what());
    } catch (...) {
        message = "Unknown error";
    }
    reporterror(errortext(message));
}

void TForm1::readseparator() {
    // One character of the regional settings' decimal symbol, "." otherwise.
    const QString symbol = QLocale().decimalPoint();  // the system locale unless set otherwise
    separator_ = symbol.size() == 1 ? symbol.toStdString() : std::string(".");
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) readseparator();
    QWidget::changeEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous() || shown_) return;  // the first show only, not a restore
    shown_ = true;
    FormShow();
}

QLineEdit* TForm1::outputfield(int number) const {
    QLineEdit* const fields[] = {Edit6,  Edit7,  Edit8,  Edit9,  Edit10, Edit11, Edit12, Edit13,
                                 Edit14, Edit15, Edit16, Edit17, Edit18, Edit19, Edit20};
    return number >= 6 && number <= 20 ? fields[number - 6] : nullptr;
}

ImageSize TForm1::imagesize() const {
    return {Image1->width(), Image1->height()};
}

void TForm1::redraw() {
    if (ComboBox3->currentIndex() == kCompressIndex) drawcom();
    if (ComboBox3->currentIndex() == kTensileIndex) drawten();
}

void TForm1::drawside(int side) {
    drawchart(Image1->canvas(), imagesize(),
              sidedata(model_, side == kCompressIndex ? Side::Compression : Side::Tension), scales_,
              separator_);
}

void TForm1::drawcom() {
    drawside(kCompressIndex);
}
void TForm1::drawten() {
    drawside(kTensileIndex);
}

void TForm1::FormShow() {
    Button1->click();
}

void TForm1::Button1Click() {
    guarded([&] {
        calculate(model_, Edit1->text().toStdString(), Edit2->text().toStdString(), separator_);
        redraw();
    });
}

void TForm1::Button2Click() {
    guarded([&] {
        setdefaults(model_);
        redraw();
    });
}

void TForm1::Button3Click() {
    guarded([&] { exportcurve(model_, separator_); });
}

void TForm1::Button4Click() {
    guarded([&] {
        outputparameters(model_, separator_, [&](int field, const std::string& text) {
            outputfield(field)->setText(QString::fromStdString(text));
        });
    });
}

void TForm1::ComboBox1Change() {
    guarded([&] {
        const auto preset = presetat(ComboBox1->currentIndex());
        if (!preset) return;
        const auto text = [](std::string_view s) {
            return QString::fromLatin1(s.data(), static_cast<int>(s.size()));
        };
        Edit1->setText(text(preset->fc));
        Edit2->setText(text(preset->ft));
        Edit3->setText(text(preset->modulus));
    });
}

void TForm1::ComboBox3Change() {
    guarded([&] { redraw(); });
}

void TForm1::Image1MouseDown(Qt::MouseButton, QPoint at) {
    guarded([&] {
        pressstep(drag_, model_, scales_, imagesize(), ComboBox3->currentIndex(), at.x(), at.y());
    });
}

void TForm1::Image1MouseMove(QPoint at) {
    guarded(
        [&] { movestep(drag_, model_, scales_, imagesize(), at.x(), at.y(), [&] { redraw(); }); });
}

void TForm1::Image1MouseUp(Qt::MouseButton, QPoint at) {
    guarded([&] {
        releasestep(drag_, model_, scales_, imagesize(), at.x(), at.y(), [&] { redraw(); });
    });
}

}  // namespace orlith
