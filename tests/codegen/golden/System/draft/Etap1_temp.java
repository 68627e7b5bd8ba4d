// A small level class for the tests: every data marker once, indented, with blank lines.
import javax.microedition.lcdui.*;
public class Etap1 extends Canvas {
int quan_act_gr=3;
int quan_act[]={0,0,0,};
int[]group_act={1,2,2,};
String[]add_act_gr={"/hero.png","/enemy.png","/enemy.png",};
int[]act_manager_gr={1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,};
int[]act_obstacle_gr={1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,};
int[]tileWidthob_gr={16,24,24,};
int[]tileHeightob_gr={20,20,20,};
int[]act_sv_ob1={100,0,};
int[]act_sv_ob2={0,2*3,};
int[]act_sv_ob3={0,0,};
int[]act_sv_ob4={0,0,};
int[]act_sv_ob5={0,0,};
int[]fon_sv_ob1={0,};
int[]fon_sv_ob2={0,};
int[]fon_sv_ob3={0,};
int[]fon_sv_ob4={0,};
int[]fon_sv_ob5={0,};
int upr_default = 1; int[]act_upr={1,1,};
int quan_fon_gr=1;
int quan_fon[]={0,};
int[]fon_obstacle_gr={1,};
String[]add_fon_gr={"/Стена.png",};
int[]fon_tileWidth_gr={8,};
int[]fon_tileHeight_gr={8,};
int[]fon_columns_gr={3,};
int[]fon_rows_gr={2,};
int[]fon_manager_gr={1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,};
int[]group_fon={1,};
int[]act_type={2,0,};
int[][][]act_go={{{-1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},{{1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},};
int[][][]act_stop={{{0,1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},};
int[][][]act_dead={{{-1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},{{-1,},{-1,3,},{-1,3,},},{{-1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},{{-1,},{-1,},{-1,},},};
int[]act_uron={0,0,};
int[]act_speed_tek={0,0,};
int[]act_speed={3,3,3,};
int[]act_razg={2,2,2,};
int[]act_torm={1,1,1,};
int[]act_tr_number={0,0,};
int[][][]act_tr={{{2,0,0},{1,0,0},},{},{},{},{},{},{},{},{},{},};
int[]act_t={2,0,0,0,0,0,0,0,0,0,};
int[][]act_xt={{50,90,},{},{},{},{},{},{},{},{},{},};
int[][]act_yt={{20,40,},{},{},{},{},{},{},{},{},{},};
int col_ek1=10;
int col_ek2=20;
int col_ek3=30;
private szor midlet; // etap1 belongs to the MIDlet
public Etap1(szor midlet) { this.midlet = midlet; }
protected void paint(Graphics graphics) {
//graphics.
}
void tick() {
if (obtime==1){active_create(0,10,20);}
if (obtime==1){active_create(1,50,20);}
if (obtime==1){active_create(1,90,20);}
if (obtime==1){fon_create(0,0,100);}
if((obtime>0)){graphics.setColor(0xFF0000); graphics.drawString("Привет",1,2,graphics.TOP|graphics.LEFT);glob[1]=glob[1]+1;for(int kr1=1;kr1<=quan_act[1-1];kr1++){{act[1-1][kr1].setPosition(5,act[1-1][kr1].getY());}}}
for(int kr1=1;kr1<=quan_act[1-1];kr1++){if((act[1-1][kr1].collidesWith(fonPole[1-1],false))){{midlet.changeEtap(1,1+1);}for(int kr2=1;kr2<=quan_act[2-1];kr2++){{act_upr[2-1][kr2]=2;kd=kr1;}}}else{for(int krf1=0;krf1<=kol_fon[1]-1;krf1++){{fon[1-1][krf1].setVisible(false);}}}}
if((key_fire_1==true)){try{player=Manager.createPlayer(getClass().getResourceAsStream("/theme.mid"),"audio/midi");player.realize();player.prefetch();player.start();}catch (Exception e){}}
}}
