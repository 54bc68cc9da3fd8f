#!/usr/bin/env python3
"""The canvas's colours against the window background: contrast ratios
(WCAG relative luminance) and CIEDE2000 distances between the colours that
must stay apart, seen normally and through the Machado, Oliveira and
Fernandes (2009) simulation of protanopia, deuteranopia and tritanopia
(severity 1, applied to linear RGB).

    scripts/colour_contrast.py [BACKGROUND]    # default #efefef, Qt's Fusion window colour

The colours are those of src/render/lookandfeel.h and searchview.h (the
highlight is Fusion's); the level colours follow LevelColour's viridis
samples.
"""
import math, itertools
M = {
 'protanopia':  [[0.152286,1.052583,-0.204868],[0.114503,0.786281,0.099216],[-0.003882,-0.048116,1.051998]],
 'deuteranopia':[[0.367322,0.860646,-0.227968],[0.280085,0.672501,0.047413],[-0.011820,0.042940,0.968881]],
 'tritanopia':  [[1.255528,-0.076749,-0.178779],[-0.078411,0.930809,0.147602],[0.004733,0.691367,0.303900]],
}
def lin(c):
    c/=255
    return c/12.92 if c<=0.04045 else ((c+0.055)/1.055)**2.4
def enc(v):
    v=min(max(v,0),1)
    return 255*(12.92*v if v<=0.0031308 else 1.055*v**(1/2.4)-0.055)
def hexrgb(h): h=h.lstrip('#'); return tuple(int(h[i:i+2],16) for i in (0,2,4))
def sim(rgb,kind):
    if kind=='normal': return rgb
    l=[lin(c) for c in rgb]
    return tuple(enc(sum(M[kind][i][j]*l[j] for j in range(3))) for i in range(3))
def lum(rgb):
    r,g,b=[lin(c) for c in rgb]; return 0.2126*r+0.7152*g+0.0722*b
def contrast(a,b):
    la,lb=sorted([lum(a),lum(b)],reverse=True); return (la+0.05)/(lb+0.05)
def lab(rgb):
    r,g,b=[lin(c) for c in rgb]
    x=(0.4124*r+0.3576*g+0.1805*b)/0.95047; y=(0.2126*r+0.7152*g+0.0722*b); z=(0.0193*r+0.1192*g+0.9505*b)/1.08883
    f=lambda t: t**(1/3) if t>216/24389 else (24389/27*t+16)/116
    return (116*f(y)-16, 500*(f(x)-f(y)), 200*(f(y)-f(z)))
def de2000(c1,c2):
    L1,a1,b1=lab(c1); L2,a2,b2=lab(c2)
    C1=math.hypot(a1,b1); C2=math.hypot(a2,b2); Cb=(C1+C2)/2
    G=0.5*(1-math.sqrt(Cb**7/(Cb**7+25**7)))
    a1p=(1+G)*a1; a2p=(1+G)*a2
    C1p=math.hypot(a1p,b1); C2p=math.hypot(a2p,b2)
    h1p=math.degrees(math.atan2(b1,a1p))%360; h2p=math.degrees(math.atan2(b2,a2p))%360
    dLp=L2-L1; dCp=C2p-C1p
    if C1p*C2p==0: dhp=0
    else:
        dhp=h2p-h1p
        if dhp>180: dhp-=360
        elif dhp<-180: dhp+=360
    dHp=2*math.sqrt(C1p*C2p)*math.sin(math.radians(dhp/2))
    Lbp=(L1+L2)/2; Cbp=(C1p+C2p)/2
    if C1p*C2p==0: hbp=h1p+h2p
    elif abs(h1p-h2p)<=180: hbp=(h1p+h2p)/2
    elif h1p+h2p<360: hbp=(h1p+h2p+360)/2
    else: hbp=(h1p+h2p-360)/2
    T=1-0.17*math.cos(math.radians(hbp-30))+0.24*math.cos(math.radians(2*hbp))+0.32*math.cos(math.radians(3*hbp+6))-0.20*math.cos(math.radians(4*hbp-63))
    dth=30*math.exp(-((hbp-275)/25)**2)
    Rc=2*math.sqrt(Cbp**7/(Cbp**7+25**7))
    Sl=1+0.015*(Lbp-50)**2/math.sqrt(20+(Lbp-50)**2); Sc=1+0.045*Cbp; Sh=1+0.015*Cbp*T
    Rt=-math.sin(math.radians(2*dth))*Rc
    return math.sqrt((dLp/Sl)**2+(dCp/Sc)**2+(dHp/Sh)**2+Rt*(dCp/Sc)*(dHp/Sh))
def viridis(level, levels):
    V=[0x440154,0x482475,0x414487,0x355f8d,0x2a788e,0x21918c,0x22a884,0x44bf70,0x7ad151,0xbddf26,0xfde725]
    t=0 if levels<=1 else min(max((level-1)/(levels-1),0),1); at=t*10; i=min(int(at),9); f=at-i
    a=V[i]; b=V[i+1]
    ch=lambda v,s:(v>>s)&255
    return tuple(round(ch(a,s)+(ch(b,s)-ch(a,s))*f) for s in (16,8,0))
import sys
bg=hexrgb(sys.argv[1] if len(sys.argv)>1 else '#efefef')
C={'edge/selection (highlight)':hexrgb('#308cc6'),'path':hexrgb('#008000'),'selected edge':hexrgb('#ff0000'),
   'frontier':hexrgb('#ff8000'),'all-path edges':hexrgb('#90ee90'),'disc':hexrgb('#ffffff'),
   'level 1/5':viridis(1,5),'level 3/5':viridis(3,5),'level 5/5':viridis(5,5)}
kinds=['normal','protanopia','deuteranopia','tritanopia']
print('background', '#%02x%02x%02x'%bg)
print('%-28s'%'contrast vs background', ' '.join('%12s'%k for k in kinds))
for n,c in C.items():
    print('%-28s'%n, ' '.join('%12.2f'%contrast(sim(c,k),sim(bg,k)) for k in kinds), '#%02x%02x%02x'%c)
pairs=[('path','edge/selection (highlight)'),('selected edge','edge/selection (highlight)'),('selected edge','path'),
       ('frontier','disc'),('frontier','level 1/5'),('frontier','level 3/5'),('frontier','level 5/5'),
       ('level 1/5','level 3/5'),('level 3/5','level 5/5'),('level 5/5','disc'),('all-path edges','path'),('all-path edges','edge/selection (highlight)')]
print('\nCIEDE2000 between pairs')
print('%-50s'%'', ' '.join('%12s'%k for k in kinds))
for a,b in pairs:
    print('%-50s'%(a+' / '+b), ' '.join('%12.1f'%de2000(sim(C[a],k),sim(C[b],k)) for k in kinds))
