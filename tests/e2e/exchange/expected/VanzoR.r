cat("########################################",sep="\n")
cat(" R called from Vanzo                    ",sep="\n")
cat(" Vanzo: analysis and drawing of large   ",sep="\n")
cat(" networks; objects sent with the Tools  ",sep="\n")
cat(" menu's Send to R                       ",sep="\n")
cat("-----------------------------------------------------------------------",sep="\n")
cat(" The following networks/matrices read:",sep="\n")
n1<-matrix(nrow=4,ncol=4,seq(0,0,length=16))
n1[1,2]<-1
n1[1,2]<-2
n1[2,3]<-2.500000000
n1[3,4]<-1
n1[4,3]<-1
colnames(n1)<-c("New York","Paris","back\\slash","a;b,c")
rownames(n1)<-c("New York","Paris","back\\slash","a;b,c")
comment(n1)<-"in.net (4)"
cat(" n1  :  in.net (4)",sep="\n")
cat("",sep="\n")
cat(" The following vectors read:",sep="\n")
v1<-c(0.500000000,-2,1.0000000000000E-5,7)
comment(v1)<-"in.vec (4)"
cat(" v1  :  in.vec (4)",sep="\n")
cat("",sep="\n")
cat(" Use objects() to get list of available objects           ",sep="\n")
cat(" Use comment(?) to get information about selected object  ",sep="\n")
savevector<-function(v,direct){write(c(paste("*Vertices",length(v)), v), file = direct, ncolumns=1)}
cat(" Use savevector(v?,'???.vec') to save vector to Vanzo input file  ",sep="\n")
comment(savevector)<-"Save vector to file that can be read by Vanzo"
savematrix <- function(n,direct,twomode=1){
if ((dim(n)[1] == dim(n)[2]) & (twomode!=2))
{ write(paste("*Vertices",dim(n)[1]), file = direct);
  write(paste(seq(1,length=dim(n)[1]),' "',rownames(n),'"',sep=""), file = direct,append=TRUE);
  write("*Matrix", file = direct,append=TRUE);
  write(t(n),file = direct,ncolumns=dim(n)[1],append=TRUE) }
else
{ write(paste("*Vertices",sum(dim(n)),dim(n)[1]), file = direct);
  write(paste(1:dim(n)[1],' "',rownames(n),'"',sep=""), file = direct,append=TRUE);
  write(paste(seq(dim(n)[1]+1,length=dim(n)[2]),' "',colnames(n),'"',sep=""), file = direct,append=TRUE);
  write("*Matrix", file = direct, append=TRUE);
  write(t(n),file = direct, ncolumns=dim(n)[2],append=TRUE)} }
cat(" Use savematrix(n?,'???.net') to save matrix to Vanzo input file (.MAT) ",sep="\n")
cat("     savematrix(n?,'???.net',2) to request a 2-mode matrix (.MAT) ",sep="\n")
comment(savematrix)<-"Save matrix to file that can be read by Vanzo (as *Matrix)"
savenetwork <- function(n,direct,twomode=1){
if ((dim(n)[1] == dim(n)[2]) & (twomode!=2))
{ write(paste("*Vertices",dim(n)[1]), file = direct);
  write(paste(seq(1,length=dim(n)[1]),' "',rownames(n),'"',sep=""), file = direct,append=TRUE);
  write("*Arcs", file = direct,append=TRUE);
   for (i in 1:dim(n)[1]) {
     for (j in 1:dim(n)[2]) {
       if (n[i,j]!=0) {write(paste(i,j,n[i,j]),file = direct,append=TRUE)}
     }
   } }
else
{ write(paste("*Vertices",sum(dim(n)),dim(n)[1]), file = direct);
  write(paste(1:dim(n)[1],' "',rownames(n),'"',sep=""), file = direct,append=TRUE);
  write(paste(seq(dim(n)[1]+1,length=dim(n)[2]),' "',colnames(n),'"',sep=""), file = direct,append=TRUE);
  write("*Edges", file = direct,append=TRUE);
   for (i in 1:dim(n)[1]) {
     for (j in 1:dim(n)[2]) {
       if (n[i,j]!=0) {write(paste(i,j+dim(n)[1],n[i,j]),file = direct,append=TRUE)}
     }
   } } }
cat(" Use savenetwork(n?,'???.net') to save matrix to Vanzo input file (.NET) ",sep="\n")
cat("     savenetwork(n?,'???.net',2) to request a 2-mode network (.NET) ",sep="\n")
comment(savenetwork)<-"Save matrix to file that can be read by Vanzo (as *Arcs)"
loadvector <- function(direct){
  vv<-read.table(file=direct,skip=1)
  if (dim(vv)[2]==1)
    vv<-vv[[1]]
  vv
}
cat(" Use v?<-loadvector('???.vec') to load vector(s) from Vanzo input file  ",sep="\n")
comment(loadvector)<-"Load vector(s) from file that was produced by Vanzo"
loadmatrix <- function(direct){
nn<-read.table(file=direct,nrows=1)
if (length(nn) == 2)
  { xx<-read.table(file=direct,skip=1,nrows=nn[[2]],fill=TRUE)
    n<-read.table(file=direct,skip=nn[[2]]+2)
    rownames(n)<-xx[[2]]
    colnames(n)<-xx[[2]] }
 else
   {xxrow<-read.table(file=direct,skip=1,nrows=nn[[3]],fill=TRUE)
    xxcol<-read.table(file=direct,skip=nn[[3]]+1,nrows=nn[[2]]-nn[[3]],fill=TRUE)
    n<-read.table(file=direct,skip=nn[[2]]+2)
    rownames(n)<-xxrow[[2]]
    colnames(n)<-xxcol[[2]] }
  as.matrix(n)
  }
cat(" Use n?<-loadmatrix('???.mat') to load matrix from Vanzo input file  ",sep="\n")
comment(loadmatrix)<-"Load matrix from file that was produced by Vanzo"
cat("-----------------------------------------------------------------------",sep="\n")
cat("",sep="\n")
