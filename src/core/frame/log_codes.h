// The log codes of the commands whose procedures do not declare their own
// code yet, by the kind of object they work on. A new command declares its
// code next to its procedure (command_code.h); these move there as their
// procedures come to use them.
#pragma once

#include "core/base/command_code.h"

namespace vanzo {

// N: networks.
inline constexpr CommandCode WTabNetCode{'N', "WTABNET"};
// Each constant pairs a kind letter with a code word; inline lets all source files that include
// this header share one definition of it.
inline constexpr CommandCode LayoutCorrCode{'N', "LAYOUTCORR"};
inline constexpr CommandCode RDNCode{'N', "RDN"};
// RDVNZ begins with RDV, which is a vector code further down. The letter N here keeps this one
// among the networks.
inline constexpr CommandCode RDVNZCode{'N', "RDVNZ"};
// WN is also the beginning of WNAPPEND at the end of this group, so a line's code word has to be
// compared whole, not by its start.
inline constexpr CommandCode WNCode{'N', "WN"};
inline constexpr CommandCode WRVNZCode{'N', "WRVNZ"};
inline constexpr CommandCode WarnCode{'N', "WARN"};
// The N before "Code" in the C++ name repeats the kind letter and is not part of the word: DnNCode
// stands for DN, Dn1NCode for DN1.
inline constexpr CommandCode DnNCode{'N', "DN"};
inline constexpr CommandCode Dn1NCode{'N', "DN1"};
inline constexpr CommandCode NCopyCode{'N', "NCOPY"};
inline constexpr CommandCode NetNameCode{'N', "NETNAME"};
inline constexpr CommandCode InfoNetCode{'N', "INFONET"};
inline constexpr CommandCode InfoLineRankCode{'N', "INFOLINERANK"};
inline constexpr CommandCode NetindicesNCode{'N', "NETINDICES"};
inline constexpr CommandCode Netindices1NCode{'N', "NETINDICES1"};
// The C++ name does not follow the word here. The word with a 2 added, ADDLABNET2, belongs to
// Addlabnet2NCode, so search by the quoted text to find both.
inline constexpr CommandCode AddLabelsCode{'N', "ADDLABNET"};
inline constexpr CommandCode Addlabnet2NCode{'N', "ADDLABNET2"};
inline constexpr CommandCode AddlabdescnetNCode{'N', "ADDLABDESCNET"};
inline constexpr CommandCode Addlabdescnet2NCode{'N', "ADDLABDESCNET2"};
inline constexpr CommandCode WnAppendCode{'N', "WNAPPEND"};

// C: partitions.
inline constexpr CommandCode WTabCluVecCode{'C', "WTABCLUVEC"};
// RDC, WC, DC and DC1 repeat a pattern of the other object groups, where the letter after RD, W or
// D is the kind: RDN, WN, DN, DN1 for networks and RDP, WP, DP, DP1 for permutations.
inline constexpr CommandCode RDCCode{'C', "RDC"};
inline constexpr CommandCode WCCode{'C', "WC"};
inline constexpr CommandCode DCCode{'C', "DC"};
inline constexpr CommandCode DC1Code{'C', "DC1"};
// PUT is also the word of a permutation code and of a vector code. The three differ in the kind
// letter alone, so the word without its letter does not identify a command.
inline constexpr CommandCode PutPartitionCode{'C', "PUT"};
inline constexpr CommandCode CluNameCode{'C', "CLUNAME"};
// HIEPAR, HIEPERM and HIECLS share their beginning but are filed under C, P and S, not under H
// with the hierarchies.
inline constexpr CommandCode HIEPARCode{'C', "HIEPAR"};
inline constexpr CommandCode InfoCluCode{'C', "INFOCLU"};
// This whole word is the beginning of the next one, MAKEVECPARSTEP; the two are separate codes.
inline constexpr CommandCode MakeVecParCode{'C', "MAKEVECPAR"};
inline constexpr CommandCode MakeVecParStepCode{'C', "MAKEVECPARSTEP"};
inline constexpr CommandCode NullCCode{'C', "NULLC"};
inline constexpr CommandCode ConstantCCode{'C', "CONSTANTC"};
inline constexpr CommandCode IdPartCode{'C', "IDPART"};
// RANDOMC begins RANDOMC2M in this group and also RANDOMCLS among the clusters, so both the letter
// and the full word are needed to tell them apart.
inline constexpr CommandCode RandomCCode{'C', "RANDOMC"};
inline constexpr CommandCode RandomC2MCode{'C', "RANDOMC2M"};
inline constexpr CommandCode BinCode{'C', "BIN"};
inline constexpr CommandCode FuseClCode{'C', "FUSECL"};
inline constexpr CommandCode CanCode{'C', "CAN"};
inline constexpr CommandCode CanDecrCode{'C', "CANDECR"};
inline constexpr CommandCode MakePermParCode{'C', "MAKEPERMPAR"};
inline constexpr CommandCode OrbitsCCode{'C', "ORBITS"};
// The P in this C++ name belongs to the word EXTP and is not a kind letter; the code is filed
// under C. The same holds for FusePCode, ExpPCode, CoverWithPCode and MergePCode.
inline constexpr CommandCode ExtPCode{'C', "EXTP"};
inline constexpr CommandCode AddpCCode{'C', "ADDP"};
inline constexpr CommandCode MinpCCode{'C', "MINP"};
inline constexpr CommandCode MaxpCCode{'C', "MAXP"};
inline constexpr CommandCode IntersectpCCode{'C', "INTERSECTP"};
inline constexpr CommandCode FusePCode{'C', "FUSEP"};
// EXPP differs from EXTP above by one letter and begins EXPPEXT below, which makes these three
// easy to mix up in an edit.
inline constexpr CommandCode ExpPCode{'C', "EXPP"};
inline constexpr CommandCode ExpPExtCode{'C', "EXPPEXT"};
inline constexpr CommandCode CoverWithPCode{'C', "COVERWITHP"};
inline constexpr CommandCode MergePCode{'C', "MERGEP"};
inline constexpr CommandCode FunccomppartpartCCode{'C', "FUNCCOMPPARTPART"};
// The permutations have a code with this same word. The C and P before "Code" keep the two C++
// names apart, since one namespace cannot define the same name twice.
inline constexpr CommandCode FunccomppermpermCCode{'C', "FUNCCOMPPERMPERM"};
inline constexpr CommandCode ReorPartCode{'C', "REORPART"};
// The order of the two parts matters: FUNCCOMPPARTPERM and FUNCCOMPPERMPART are different codes.
inline constexpr CommandCode FunccomppartpermCCode{'C', "FUNCCOMPPARTPERM"};
inline constexpr CommandCode FunccomppermpartCCode{'C', "FUNCCOMPPERMPART"};
inline constexpr CommandCode Info2CluCode{'C', "INFO2CLU"};
inline constexpr CommandCode MakeIdParCode{'C', "MAKEIDPAR"};
inline constexpr CommandCode ExpandId2PartCode{'C', "EXPANDID2PART"};
inline constexpr CommandCode MParCode{'C', "MPAR"};
// Filed under C although the word ends in CLS, as many words of the cluster group do.
inline constexpr CommandCode BinClsCode{'C', "BINCLS"};
// The N of COLORN and the E of COLORE belong to the words. Both codes have the kind C, not N for
// networks or E for the Draw window.
inline constexpr CommandCode ColorNCode{'C', "COLORN"};
inline constexpr CommandCode ColorECode{'C', "COLORE"};
inline constexpr CommandCode MakeTruncParCode{'C', "MAKETRUNCPAR"};
// InfParCode and InfparCCode differ in the C++ name by little more than a capital letter, but
// their words are INFPARVEC and INFPAR. Check the quoted word before using either.
inline constexpr CommandCode InfParCode{'C', "INFPARVEC"};
inline constexpr CommandCode InfparCCode{'C', "INFPAR"};

// P: permutations.
inline constexpr CommandCode RDPCode{'P', "RDP"};
inline constexpr CommandCode WPCode{'P', "WP"};
inline constexpr CommandCode DPCode{'P', "DP"};
inline constexpr CommandCode DP1Code{'P', "DP1"};
inline constexpr CommandCode PutPermutationCode{'P', "PUT"};
inline constexpr CommandCode PerNameCode{'P', "PERNAME"};
inline constexpr CommandCode HIEPERMCode{'P', "HIEPERM"};
inline constexpr CommandCode InfoPermCode{'P', "INFOPERM"};
inline constexpr CommandCode InfoVertexIdCode{'P', "INFOVERTEXID"};
inline constexpr CommandCode MPerCode{'P', "MPER"};
inline constexpr CommandCode IdPermCode{'P', "IDPERM"};
// RNDP and RNDP2M are built like RANDOMC and RANDOMC2M of the partitions, with a shorter stem.
inline constexpr CommandCode RndpCode{'P', "RNDP"};
inline constexpr CommandCode Rndp2MCode{'P', "RNDP2M"};
inline constexpr CommandCode InvpermPCode{'P', "INVPERM"};
inline constexpr CommandCode MirrorpermPCode{'P', "MIRRORPERM"};
// FUSEPERM starts with FUSEP, the word of a partition code; the letter P and the full word
// separate them.
inline constexpr CommandCode FusePermCode{'P', "FUSEPERM"};
inline constexpr CommandCode FunccomppermpermPCode{'P', "FUNCCOMPPERMPERM"};
inline constexpr CommandCode MkPermOxCode{'P', "MKPERMOX"};
inline constexpr CommandCode PerAdjMoxCode{'P', "PERADJMOX"};
inline constexpr CommandCode WDefLpMoxCode{'P', "WDEFLPMOX"};
inline constexpr CommandCode MVertIdCode{'P', "MVERTID"};
inline constexpr CommandCode NumbCDCode{'P', "NUMBCD"};
inline constexpr CommandCode BeckerCode{'P', "BECKER"};
// MAKEVECPERM has its parts in the other order than MAKEPERMVEC, which is a vector code.
inline constexpr CommandCode MakevecpermPCode{'P', "MAKEVECPERM"};

// S: clusters.
inline constexpr CommandCode RDSCode{'S', "RDS"};
inline constexpr CommandCode WSCode{'S', "WS"};
inline constexpr CommandCode DSCode{'S', "DS"};
inline constexpr CommandCode DS1Code{'S', "DS1"};
inline constexpr CommandCode MCLSCode{'S', "MCLS"};
inline constexpr CommandCode VecClsLowerCode{'S', "VECCLSLOWER"};
inline constexpr CommandCode VecClsHigherCode{'S', "VECCLSHIGHER"};
inline constexpr CommandCode HieClsCode{'S', "HIECLS"};
inline constexpr CommandCode EmptyClsCode{'S', "EMPTYCLS"};
inline constexpr CommandCode DelClsCode{'S', "DELCLS"};
// A line written with ADDCLSP is read as this word, so a change here concerns both codes.
inline constexpr CommandCode AddClsCode{'S', "ADDCLS"};
// A partition's number added to the cluster; its line is read as ADDCLS.
inline constexpr CommandCode AddClsPartitionCode{'S', "ADDCLSP"};
inline constexpr CommandCode ComClsCode{'S', "COMCLS"};
// One letter away from CLUNAME, the partition code; INFOCLS and INFOCLU form the same kind of
// pair.
inline constexpr CommandCode ClsNameCode{'S', "CLSNAME"};
inline constexpr CommandCode InfoClsCode{'S', "INFOCLS"};
inline constexpr CommandCode RandomClsCode{'S', "RANDOMCLS"};
inline constexpr CommandCode ClsAdjCode{'S', "CLSADJ"};
inline constexpr CommandCode ClReprCode{'S', "CLREPR"};

// H: hierarchies.
inline constexpr CommandCode MHIECode{'H', "MHIE"};
// MHIEUP and MHIEDN extend MHIE, which is a complete code itself.
inline constexpr CommandCode MHIEUPCode{'H', "MHIEUP"};
inline constexpr CommandCode MHIEDNCode{'H', "MHIEDN"};
inline constexpr CommandCode RDHCode{'H', "RDH"};
inline constexpr CommandCode WHCode{'H', "WH"};
inline constexpr CommandCode DHCode{'H', "DH"};
inline constexpr CommandCode DH1Code{'H', "DH1"};
inline constexpr CommandCode ChTypeCode{'H', "CHTYPE"};
// CHNAME and HIENAME are two separate codes of this group.
inline constexpr CommandCode ChNameCode{'H', "CHNAME"};
inline constexpr CommandCode HieNameCode{'H', "HIENAME"};
inline constexpr CommandCode InfoHieCode{'H', "INFOHIE"};

// V: vectors.
inline constexpr CommandCode WTabCluVecVCode{'V', "WTABCLUVEC"};
inline constexpr CommandCode RDVCode{'V', "RDV"};
inline constexpr CommandCode WVCode{'V', "WV"};
inline constexpr CommandCode DVCode{'V', "DV"};
inline constexpr CommandCode DV1Code{'V', "DV1"};
inline constexpr CommandCode PutVectorCode{'V', "PUT"};
inline constexpr CommandCode VecNameCode{'V', "VECNAME"};
inline constexpr CommandCode ExtVCode{'V', "EXTV"};
inline constexpr CommandCode ShrVCode{'V', "SHRV"};
inline constexpr CommandCode MvecVCode{'V', "MVEC"};
inline constexpr CommandCode MakePermVecCode{'V', "MAKEPERMVEC"};
// The words FUNCCOMPPARTVECT, FUNCCOMPPERMVECT and REORVECT end in VECT, while others in this
// group end in VEC.
inline constexpr CommandCode FunccomppartvectVCode{'V', "FUNCCOMPPARTVECT"};
inline constexpr CommandCode FunccomppermvectVCode{'V', "FUNCCOMPPERMVECT"};
// The 1 is part of the word: MUL1VEC and DIV1VEC are other codes than MULV and DIVV below.
inline constexpr CommandCode Mul1VecCode{'V', "MUL1VEC"};
inline constexpr CommandCode Div1VecCode{'V', "DIV1VEC"};
inline constexpr CommandCode AddConstVecCode{'V', "ADDCONSTVEC"};
inline constexpr CommandCode Abs1vecVCode{'V', "ABS1VEC"};
inline constexpr CommandCode CumulvecVCode{'V', "CUMULVEC"};
inline constexpr CommandCode Inv1vecVCode{'V', "INV1VEC"};
inline constexpr CommandCode Exp1vecVCode{'V', "EXP1VEC"};
inline constexpr CommandCode Ln1vecVCode{'V', "LN1VEC"};
inline constexpr CommandCode Power1VecCode{'V', "POWER1VEC"};
inline constexpr CommandCode Sqrt1vecVCode{'V', "SQRT1VEC"};
inline constexpr CommandCode Trunc1vecVCode{'V', "TRUNC1VEC"};
inline constexpr CommandCode Norsum1vecVCode{'V', "NORSUM1VEC"};
inline constexpr CommandCode Normax1vecVCode{'V', "NORMAX1VEC"};
inline constexpr CommandCode Nordim1vecVCode{'V', "NORDIM1VEC"};
// Both digits belong to the word: NORDIMMINUS1 is followed by the same 1VEC ending that NORDIM1VEC
// has.
inline constexpr CommandCode Nordimminus11vecVCode{'V', "NORDIMMINUS11VEC"};
inline constexpr CommandCode Stand1vecVCode{'V', "STAND1VEC"};
// MINSCALAR and MAXSCALAR are separate from MINV and MAXV of this group and from MINP and MAXP of
// the partitions.
inline constexpr CommandCode MinscalarVCode{'V', "MINSCALAR"};
inline constexpr CommandCode MaxscalarVCode{'V', "MAXSCALAR"};
inline constexpr CommandCode NumberscalarVCode{'V', "NUMBERSCALAR"};
inline constexpr CommandCode SumscalarVCode{'V', "SUMSCALAR"};
inline constexpr CommandCode AveragescalarVCode{'V', "AVERAGESCALAR"};
inline constexpr CommandCode MedianscalarVCode{'V', "MEDIANSCALAR"};
inline constexpr CommandCode StdevscalarVCode{'V', "STDEVSCALAR"};
inline constexpr CommandCode IthScalarCode{'V', "ITHSCALAR"};
inline constexpr CommandCode ReorVectCode{'V', "REORVECT"};
inline constexpr CommandCode AddvVCode{'V', "ADDV"};
inline constexpr CommandCode SubvVCode{'V', "SUBV"};
inline constexpr CommandCode MulvVCode{'V', "MULV"};
inline constexpr CommandCode DivvVCode{'V', "DIVV"};
inline constexpr CommandCode MinvVCode{'V', "MINV"};
inline constexpr CommandCode MaxvVCode{'V', "MAXV"};
inline constexpr CommandCode FuseVCode{'V', "FUSEV"};
inline constexpr CommandCode LinRegCode{'V', "LINREG"};
inline constexpr CommandCode CartPolCode{'V', "CARTPOL"};
// A final N makes a code of its own: CARTPOLN beside CARTPOL, and POLCARTN beside POLCART.
inline constexpr CommandCode CartpolnVCode{'V', "CARTPOLN"};
inline constexpr CommandCode PolCartCode{'V', "POLCART"};
inline constexpr CommandCode PolcartnVCode{'V', "POLCARTN"};
inline constexpr CommandCode Info2VecCode{'V', "INFO2VEC"};
inline constexpr CommandCode IdVecCode{'V', "IDVEC"};
inline constexpr CommandCode ConstantVecCode{'V', "CONSTANTVEC"};
inline constexpr CommandCode InfoVecCode{'V', "INFOVEC"};

// E: the Draw window.
inline constexpr CommandCode ResizeclusterECode{'E', "RESIZECLUSTER"};
inline constexpr CommandCode BitmapECode{'E', "BITMAP"};
inline constexpr CommandCode JpegECode{'E', "JPEG"};
inline constexpr CommandCode CircularECode{'E', "CIRCULAR"};
inline constexpr CommandCode Normlayout2ECode{'E', "NORMLAYOUT2"};
// NORMLAYOUT2D contains the whole of NORMLAYOUT2, so a test for the shorter word at the start of a
// text would match both.
inline constexpr CommandCode Normlayout2dECode{'E', "NORMLAYOUT2D"};
inline constexpr CommandCode Normlayout1ECode{'E', "NORMLAYOUT1"};
inline constexpr CommandCode ResizelayoutECode{'E', "RESIZELAYOUT"};
inline constexpr CommandCode TranslatelayoutECode{'E', "TRANSLATELAYOUT"};
inline constexpr CommandCode ReflectyaxisECode{'E', "REFLECTYAXIS"};
inline constexpr CommandCode Setzto05ECode{'E', "SETZTO05"};
inline constexpr CommandCode RotatelayoutECode{'E', "ROTATELAYOUT"};
inline constexpr CommandCode Rot3dECode{'E', "ROT3D"};
inline constexpr CommandCode FisheyecartECode{'E', "FISHEYECART"};
inline constexpr CommandCode FisheyepolarECode{'E', "FISHEYEPOLAR"};
inline constexpr CommandCode FruchtECode{'E', "FRUCHT"};
inline constexpr CommandCode Frucht3dECode{'E', "FRUCHT3D"};
inline constexpr CommandCode KamadaECode{'E', "KAMADA"};
inline constexpr CommandCode KamadacompECode{'E', "KAMADACOMP"};
inline constexpr CommandCode KamadainsideECode{'E', "KAMADAINSIDE"};
// MDS2DC and MDS3DC are the words MDS2D and MDS3D with a C added; all four are separate codes.
inline constexpr CommandCode Mds2dcECode{'E', "MDS2DC"};
inline constexpr CommandCode Mds3dcECode{'E', "MDS3DC"};
inline constexpr CommandCode Mds2dECode{'E', "MDS2D"};
inline constexpr CommandCode Mds3dECode{'E', "MDS3D"};
inline constexpr CommandCode Vos2dECode{'E', "VOS2D"};
inline constexpr CommandCode Vos3dECode{'E', "VOS3D"};
inline constexpr CommandCode LayersECode{'E', "LAYERS"};
// The whole code words of the layer layouts' lines: after LAYERS, R for
// random positions in a layer (N: ordered), then Y or Z for the axis.
inline constexpr CommandCode LayersNYECode{'E', "LAYERSNY"};
inline constexpr CommandCode LayersNZECode{'E', "LAYERSNZ"};
inline constexpr CommandCode LayersRYECode{'E', "LAYERSRY"};
// By the scheme above, LAYERSRZ splits into LAYERS, R and Z: random positions in a layer, with Z
// as the axis.
inline constexpr CommandCode LayersRZECode{'E', "LAYERSRZ"};
inline constexpr CommandCode RandomcircularECode{'E', "RANDOMCIRCULAR"};
// The words RANDOMCIRCULAR, PERMUTCIRCULAR and PARTCIRCULAR all end in CIRCULAR, itself a code of
// this group.
inline constexpr CommandCode PermutcircularECode{'E', "PERMUTCIRCULAR"};
inline constexpr CommandCode PartcircularECode{'E', "PARTCIRCULAR"};
inline constexpr CommandCode PartcircconcECode{'E', "PARTCIRCCONC"};
inline constexpr CommandCode EigenECode{'E', "EIGEN"};
inline constexpr CommandCode TileECode{'E', "TILE"};
// The last letter of the word tells these pairs apart, as in ADDE and ADDA. In AddeECode the first
// E ends the word and the second is the kind.
inline constexpr CommandCode AddeECode{'E', "ADDE"};
inline constexpr CommandCode AddaECode{'E', "ADDA"};
inline constexpr CommandCode DeleECode{'E', "DELE"};
inline constexpr CommandCode DelaECode{'E', "DELA"};
inline constexpr CommandCode ChvalaECode{'E', "CHVALA"};
inline constexpr CommandCode ChvaleECode{'E', "CHVALE"};
inline constexpr CommandCode ChrnumaECode{'E', "CHRNUMA"};
inline constexpr CommandCode ChrnumeECode{'E', "CHRNUME"};
inline constexpr CommandCode VrmlECode{'E', "VRML"};
inline constexpr CommandCode X3dECode{'E', "X3D"};
inline constexpr CommandCode MdlmolECode{'E', "MDLMOL"};
// The C++ name has no added kind letter; its e is the end of the word MAGE.
inline constexpr CommandCode MageCode{'E', "MAGE"};

} // namespace vanzo
