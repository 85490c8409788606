#include "pui_test_util.h"

#include "model/cp932.h"

#include <fstream>

#include <QColor>
#include <QString>

namespace preview::test {

bool WriteCp932File(const std::string& path, const std::string& utf8)
{
    std::string crlf;
    for (char c : utf8) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    const auto bytes = kelpo::Utf8ToCp932(crlf);
    if (!bytes)
        return false;
    std::ofstream out(path, std::ios::binary);
    out << *bytes;
    return static_cast<bool>(out);
}

FontSpec BodyFont(double size)
{
    FontSpec f;
    f.name = "ＭＳ 明朝";
    f.size = size;
    return f;
}

TextItem GridText(const std::string& utf8, int x, int y, int pitch, const FontSpec& font)
{
    TextItem t;
    t.x = x;
    t.y = y;
    t.font = font;
    t.text = utf8;
    const QString s = QString::fromStdString(utf8);
    const auto codes = s.toUcs4();
    for (qsizetype k = 0; k < codes.size(); ++k)
        t.char_x.push_back(x + static_cast<int>(k) * pitch);
    return t;
}

int InkIn(const QImage& image, const QRect& rect)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++n;
    return n;
}

QRect InkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

Document SampleDocument()
{
    Document doc;
    const Margins m{1417, 1417, 1417, 1417};
    for (int p = 0; p < 2; ++p) {
        Page page = MakePage(9, Orientation::Portrait, m);
        page.number = p + 1;
        page.header.enabled = true;
        page.header.distance = 850;
        page.header.left = "(日付)2026年12月17日";
        page.header.right = "(ﾌｧｲﾙ名)report.tmp";
        page.header.font = BodyFont(8);
        page.footer.enabled = true;
        page.footer.distance = 850;
        page.footer.centre = "- " + std::to_string(p + 1) + " -";
        page.footer.font = BodyFont(8);
        doc.pages.push_back(page);
    }
    auto& p1 = doc.pages[0].items;
    p1.push_back(TagItem{1417, 1417, "%TOC|1|1. 設計条件"});
    p1.push_back(GridText("1. 設計条件", 1417, 1417, 200, BodyFont()));
    p1.push_back(TagItem{1417, 1617, "%TOC|2|1.1 形状寸法"});
    p1.push_back(GridText("1.1 形状寸法 Ｈ＝3.000m", 1417, 1617, 200, BodyFont()));
    p1.push_back(LineItem{1417, 2200, 6000, 2200, Pen{}});
    p1.push_back(EllipseItem{2000, 2600, 3000, 3600, Pen{0.3, PenStyle::Solid}});
    auto& p2 = doc.pages[1].items;
    p2.push_back(TagItem{1417, 3000, "%TOC|1|2. 安定計算"});
    p2.push_back(GridText("2. 安定計算", 1417, 3000, 200, BodyFont()));
    return doc;
}

} // namespace preview::test
