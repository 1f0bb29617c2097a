// The PostScript prolog of the EPS pictures.
#include "export/eps_color_table.h"
#include "export/eps_document.h"
#include "platform/textfile.h"

#include <string>
#include <string_view>

namespace vanzo {

namespace {

// Fills up with blanks on the right; text already at or above the width comes back whole, never
// cut.
std::string Padded(std::string_view text, std::size_t width) {
    std::string out(text);
    if (out.size() < width)
        out.append(width - out.size(), ' ');
    return out;
}

// " /GreenYellow   {0.85   1      0.31   }def"
std::string ColorLine(const EpsColorRow& row, bool rgb) {
    // Each colour becomes a procedure that pushes its numbers when its name is run, leaving them
    // for c to consume. The names are padded to 14 so that the opening braces line up.
    std::string line = " /" + Padded(row.name, 14) + "{";
    const std::string_view values = rgb ? row.rgb : row.cmyk;
    // Three columns of 7 or four of 5 keep the closing braces nearly aligned. The padding is also
    // the only separator written between the numbers, so a number must be shorter than its column
    // or it would run into the next.
    const std::size_t width = rgb ? 7 : 5;
    std::size_t p = 0;
    // Cuts at each blank. For "0.85 1 0.31" the pieces are 0 to 4, 5 to 6 and 7 to 11, the last
    // ended by the text's end because find returns npos. Two blanks in a row only yield an empty
    // piece, written as a blank column.
    while (p < values.size()) {
        std::size_t e = values.find(' ', p);
        if (e == std::string_view::npos)
            e = values.size();
        line += Padded(values.substr(p, e - p), width);
        p = e + 1;
    }
    return line + "}def";
}

// The drawing procedures. Procedures that need names of their own work in a
// local dictionary, so the one-letter names of GraphPic (c, e, l, v, a, d,
// h, o, r, q) are never overwritten.
constexpr std::string_view Procedures[] = {
    "% labels",
    "  /l { gsave moveto rotate c show grestore } def",
    "  /cl { gsave moveto rotate c dup stringwidth exch -2 div exch fos add -2.5 div rmoveto",
    "        show grestore } def",
    "% arrows",
    "  /arrowA { newpath -10 0 moveto 15 h lineto d 0 lineto 15 h neg lineto closepath",
    "            gsave fill grestore 0 setlinejoin 0.1 setlinewidth stroke } def",
    "  /arrowB { 4 dict begin",
    "            /Bl h h mul 625 add sqrt def",
    "            /Bd -10 o Bl mul h div add def",
    "            /Bg h o Bl mul 25 div sub def",
    "            newpath 15 h moveto -10 0 lineto 15 h neg lineto 15 Bg neg lineto",
    "            Bd 0 lineto 15 Bg lineto closepath",
    "            gsave fill grestore 0 setlinejoin 0.1 setlinewidth Solid setdash stroke",
    "            end } def",
    "  /ArrowA { gsave translate pop rotate 0.2 mul dup scale arrowA grestore } def",
    "  /ArrowB { gsave translate pop rotate 0.2 mul dup scale arrowB grestore } def",
    "% vertex",
    "  /v { newpath 0 360 arc closepath gsave c fill grestore setlinewidth c stroke } def",
    "  /fillstroke { gsave ic c fill grestore bw setlinewidth bc c stroke } def",
    "% edge",
    "  /e { newpath moveto curveto setdash c setlinewidth stroke } def",
    "% oval edge",
    "  /oe { 2 dict begin newpath moveto /oy exch def /ox exch def ox oy 5 -1 roll *arct",
    "        ox oy lineto setdash c setlinewidth stroke end } def",
    "% circular edge",
    "  /ce { newpath arc setdash c setlinewidth stroke } def",
    "% straight edge",
    "  /se { newpath moveto lineto setdash c setlinewidth stroke } def",
    "% double edge",
    "  /de { 1 dict begin newpath moveto lineto setdash c /q_a exch def",
    "        gsave q_a 5.5 mul setlinewidth stroke grestore",
    "        White c q_a 3 mul setlinewidth stroke end } def",
    "% arc",
    "  /a { 2 dict begin newpath moveto 6 copy curveto /ay exch def /ax exch def",
    "       4 {pop} repeat setdash c dup setlinewidth ax ay 6 -1 roll cvx exec stroke",
    "       end } def",
    "% straight arc",
    "  /sa { 2 dict begin newpath moveto 2 copy lineto /ay exch def /ax exch def",
    "        setdash c dup setlinewidth ax ay 6 -1 roll cvx exec stroke end } def",
    "% circle",
    "  /circle { newpath 0 0 10 0 360 arc closepath fillstroke } def",
    "% square",
    "  /square { newpath -10 -10 moveto 10 -10 lineto 10 10 lineto -10 10 lineto closepath",
    "            fillstroke } def",
    "% cross",
    "  /cross { newpath -10 0 moveto 10 0 lineto 0 -10 moveto 0 10 lineto",
    "           bw setlinewidth bc c stroke } def",
    "% box",
    "  /box { 2 dict begin /b exch def /a exch def",
    "         newpath 0 b neg moveto a b neg a b r *arct a b a neg b r *arct",
    "         a neg b a neg b neg r *arct a neg b neg a b neg r *arct closepath",
    "         fillstroke end } def",
    "% triangle",
    "  /tria { 2 dict begin /b exch def /a exch def",
    "          newpath a -2 div b -2 div moveto a 2 div b -2 div lineto 0 b 2 div lineto",
    "          closepath fillstroke end } def",
    "% diamond",
    "  /diamond { 3 dict begin /b exch def /a exch def /cc a q mul def",
    "             newpath 0 b moveto cc neg b a neg 0 r *arct a neg 0 cc neg b neg r *arct",
    "             cc neg b neg cc b neg r *arct cc b neg a 0 r *arct a 0 cc b r *arct",
    "             cc b 0 b r *arct closepath fillstroke end } def",
    "% ellipse",
    "  /ellipse { 2 dict begin /b exch def /a exch def",
    "             newpath matrix currentmatrix a b scale 0 0 1 0 360 arc closepath",
    "             setmatrix fillstroke end } def",
    "% helicopter",
    "  /helicopter { gsave ic c 16 6 true [16 0 0 -6 0 6] {<ddff00ff541f8003fbf9001e>}",
    "                imagemask grestore } def",
    "% man",
    "  /man { 24 dict begin /b exch def /a exch def",
    "         /mc 0.3762 b mul def /md 4.1 a mul def /me 5.4 a mul def /mf 1.1 a mul def",
    "         /mg 1.15 b mul def /mh 2.7 a mul def /mi 1.4 a mul def /mj 2.075 b mul def",
    "         /mk -0.6 a mul def /ml 0.475 a mul def /mm 1.475 b mul def /mn 2.4 a mul def",
    "         /mo 0.125 b mul def /mp 0.725 b mul def /mq -5.875 a mul def",
    "         /mr 0.625 a mul def /ms -1.075 b mul def /mt 0.1 a mul def",
    "         newpath mc md moveto 0 me mf 290 250 arc mc neg md lineto",
    "         mg neg mh mi 90 180 arc mj neg mk ml 180 360 arc mm neg mn mo 180 0 arcn",
    "         mp neg mq mr 180 360 arc 0 ms mt 180 0 arcn mp mq mr 180 360 arc",
    "         mm mn mo 180 0 arcn mj mk ml 180 360 arc mg mh mi 0 90 arc",
    "         mc md lineto closepath fillstroke end } def",
    "% woman",
    "  /woman { 24 dict begin /b exch def /a exch def",
    "           /wc 0.3762 b mul def /wd 4.1 a mul def /we 5.4 a mul def /wf 1.1 a mul def",
    "           /wg 0.75 b mul def /wh 2.9 a mul def /wi 1.4 a mul def /wj 2.56 b mul def",
    "           /wk 0.007 a mul def /wl 0.42 a mul def /wm 1.28 b mul def /wn 2.80 a mul def",
    "           /wo 1.08 b mul def /wp 2.50 b mul def /wq -2.2 a mul def /wr 1.15 b mul def",
    "           /ws 0.65 b mul def /wt -5.88 a mul def /wu 0.5 a mul def /wv 0.15 a mul def",
    "           newpath wc wd moveto 0 we wf 290 250 arc wc neg wd lineto",
    "           wg neg wh wi 90 162 arc wj neg wk wl 162 342 arc wm neg wn lineto",
    "           wo neg wn lineto wp neg wq lineto wr neg wq lineto ws neg wt wu 180 360 arc",
    "           wv neg wq lineto wv wq lineto ws wt wu 180 360 arc wr wq lineto wp wq lineto",
    "           wo wn lineto wm wn lineto wj wk wl 198 18 arc wg wh wi 18 90 arc",
    "           wc wd lineto closepath fillstroke end } def",
    "% house",
    "  /house { 5 dict begin /b exch def /a exch def",
    "           /hc 0.4 b mul def /hd 0.7 a mul def /he 0.3 b mul def",
    "           newpath 0 b moveto a neg hc lineto a neg he lineto hd neg he lineto",
    "           hd neg b neg lineto hd b neg lineto hd he lineto a he lineto a hc lineto",
    "           closepath fillstroke end } def",
    "% empty",
    "  /empty { } def",
    "% figure scaled:   x_size y_size phi x y  fs",
    "  /fs { gsave translate rotate scale cvx exec grestore } def",
    "% figure absolute: x_size y_size phi x y  fa",
    "  /fa { gsave translate rotate 3 -1 roll cvx exec grestore } def",
    "% logo",
    "  /vanzino { gsave scale",
    "    newpath 4 4 moveto 141 4 lineto 141 92 lineto 4 92 lineto closepath",
    "    VanzoGreen c 4 setlinewidth 1 setlinejoin stroke",
    "    newpath 30 28 moveto 72 70 lineto 114 28 lineto closepath 30 28 moveto 114 28 lineto",
    "    VanzoGreen c 5 setlinewidth stroke",
    "    30 28 12 0 360 arc closepath Maroon c fill",
    "    newpath 72 70 12 0 360 arc closepath Maroon c fill",
    "    newpath 114 28 12 0 360 arc closepath Maroon c fill",
    "    grestore } def",
};

} // namespace

// Writes definitions only and paints nothing. It must come before the trailer, whose "ColorDict
// begin GraphPic begin" puts both dictionaries in reach of the body. ColorDict goes underneath,
// and GraphPic on top receives the body's own redefinitions. After a failed write, ok stays false
// and the remaining writes are skipped.
bool WritePostScriptProlog(TWriterState& w) {
    TextFileWriter& f = *w.epsFile;
    // One flag decides both the numbers in the colour rows and the operator behind c. They must
    // agree: setrgbcolor takes three operands and setcmykcolor four, so a mismatch would leave a
    // number on the stack or take one too many.
    const bool rgb = w.exp->rgbColors;
    // A level 1 interpreter cannot grow a dictionary past its declared size. B and the 99 colours
    // need 100 places of the 150.
    bool ok = f.WriteLine("%!PS") && f.WriteLine("% Color Dictionary / adapted from color.pro") &&
              f.WriteLine("% Graph Dictionary / drawing graphs") &&
              f.WriteLine("% " + std::string(44, '-')) && f.WriteLine("%") && f.WriteLine("") &&
              f.WriteLine("/ColorDict 150 dict def") && f.WriteLine("") &&
              f.WriteLine("ColorDict begin") && f.WriteLine(" /B {bind def} def");
    for (const EpsColorRow& row : EpsColorTable())
        ok = ok && f.WriteLine(ColorLine(row, rgb));
    // GraphPic is nearly full: these lines define 19 names and Procedures 30, which makes 49 of
    // the 50 places, so adding names calls for a larger size on level 1. The level test picks the
    // rounded corner operator: arct exists from level 2 on, while arcto leaves four numbers on the
    // stack that arct* must pop. Values in braces, such as ic { White }, are looked up when run,
    // so ColorDict need not be open here. Solid, Dashed and Dots push an array and an offset, the
    // two operands of setdash.
    ok = ok && f.WriteLine("end") && f.WriteLine("") && f.WriteLine("/GraphPic 50 dict def") &&
         f.WriteLine("") && f.WriteLine("GraphPic begin") && f.WriteLine("% level1/level2") &&
         f.WriteLine("  /arct* {arcto 4 {pop} repeat} bind def") && f.WriteLine("") &&
         f.WriteLine("  /languagelevel where {pop languagelevel} {1} ifelse 2 lt") &&
         f.WriteLine("  { /*arct {arct*} bind def } { /*arct {arct} bind def } ifelse") &&
         f.WriteLine("% Parameters") && f.WriteLine("  /fos 15 def % font size") &&
         f.WriteLine("  /h 9 def % arrow height") && f.WriteLine("  /d 10 def % arrow depth") &&
         f.WriteLine("  /o 5 def % arrow width") &&
         f.WriteLine("  /ic { White } def % interior color (fill)") &&
         f.WriteLine("  /bc { Black } def % boundary color") &&
         f.WriteLine("  /bw { 1 } def % boundary width") &&
         f.WriteLine("  /r { 5 } def % oval radius") && f.WriteLine("  /q { 0.5 } def % hexagon") &&
         f.WriteLine("  /setFontSize { /fos exch def } def") &&
         f.WriteLine("  /setArrHeight { /h exch def } def") &&
         f.WriteLine("  /setArrDepth { /d exch def } def") &&
         f.WriteLine("  /setArrWidth { /o exch def } def") && f.WriteLine("% Dash Patterns") &&
         f.WriteLine("  /Solid { [ ] 0 } def") && f.WriteLine("  /Dashed { [4 3] 2 } def") &&
         f.WriteLine("  /Dots { [3 6] 2 } def") &&
         f.WriteLine(rgb ? "  /c {setrgbcolor} def" : "  /c {setcmykcolor} def");
    // The procedures take their operands from the top of the stack downwards. In sa, once the
    // line's points, pattern and colour are used, "6 -1 roll" fetches the arrow name from below
    // size, angle, width and end point and runs it; the arrow then scales by 0.2 times the size,
    // so size 5 keeps the drawn shape's own measure. Figures come in two kinds: fs scales the axes
    // for shapes of fixed size such as circle, while fa leaves the two sizes on the stack for
    // shapes that read them, such as box. A new shape must suit its caller.
    for (const std::string_view line : Procedures)
        ok = ok && f.WriteLine(line);
    // This "end" only takes GraphPic off the dictionary stack. Its contents stay under the name,
    // ready for the trailer to open again.
    return ok && f.WriteLine("end") && f.WriteLine("");
}

} // namespace vanzo
